#include "core/vo/RequestOptions.h"

#include "core/util/VTStrings.h"

namespace nexavo {

Value PointVO::toValue() const
{
    return Value::object({{"X", X}, {"Y", Y}}, "Vantor.Service.PointVO");
}

QString PointVO::toString() const
{
    return QStringLiteral("{X=%1, Y=%2}").arg(VTStrings::fromNumber(X), VTStrings::fromNumber(Y));
}

Value PNDParameters::toValue() const
{
    return Value::object(
        {{"Point", Point.toValue()}, {"RoutingTextInfo", RoutingTextInfo}, {"TextOpCode", TextOpCode}},
        "Vantor.Service.PNDParameters");
}

QString TrafficAppMobileOptionsVO::toString() const
{
    return QStringLiteral("{point1=%1, point2=%2, point3=%3, point4=%4}")
        .arg(point1.toString(), point2.toString(), point3.toString(), point4.toString());
}

} // namespace nexavo
