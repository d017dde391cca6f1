#include "views/forms/maps/TrafficChain.h"

#include <set>

namespace nexavo {
namespace {

using Joint = std::pair<double, double>;
/// Joints with the index of a segment, so that a long answer is not searched again for each of its segments.
using Joints = std::set<std::pair<Joint, qsizetype>>;

Joint startOf(const TrafficLocationPointVO& segment)
{
    return {segment.Point_X1, segment.Point_Y1};
}

Joint endOf(const TrafficLocationPointVO& segment)
{
    return {segment.Point_X2, segment.Point_Y2};
}

bool isSet(Joint joint)
{
    return !std::isnan(joint.first) && !std::isnan(joint.second);
}

Joints jointsOf(const Segments& segments, Joint (*jointOf)(const TrafficLocationPointVO&))
{
    Joints joints;
    for (qsizetype index = 0; index < segments.size(); ++index) {
        if (const Joint joint = jointOf(*segments[index]); isSet(joint))
            joints.emplace(joint, index);
    }
    return joints;
}

/// The first segment with that joint from the index `from` on, or -1.
qsizetype find(const Joints& joints, Joint joint, qsizetype from = 0)
{
    const auto found = isSet(joint) ? joints.lower_bound({joint, from}) : joints.end();
    return found != joints.end() && found->first == joint ? found->second : -1;
}

} // namespace

qsizetype getFirstPoint(const Segments& segments)
{
    const Joints ends = jointsOf(segments, endOf);
    for (qsizetype index = segments.size() - 1; index >= 0; --index) {
        if (find(ends, startOf(*segments[index])) < 0)
            return index;
    }
    return segments.isEmpty() ? -1 : 0;
}

Segments SortSegmentPoints(const Segments& segments)
{
    Joints unused = jointsOf(segments, startOf);
    Segments chain;
    for (qsizetype index = getFirstPoint(segments); index >= 0;) {
        const TrafficLocationPointVO& segment = *segments[index];
        if (isSet(startOf(segment)))
            unused.erase({startOf(segment), index});
        const qsizetype ahead = find(unused, endOf(segment), chain.isEmpty() ? 0 : index);
        chain.append(segments[index]);
        index = ahead >= 0 ? ahead : find(unused, endOf(segment));
    }
    return chain;
}

} // namespace nexavo
