#pragma once

#include "core/model/Model.h"
#include "views/forms/maps/MapControlSource.h"

namespace nexavo {

/// The strip with the traffic toggle and the find-me and follow-me buttons of the vehicle map.
class subViewActionsMapsPortrait : public nexavo::MapControlSource
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MapControlStrip)
    QML_UNCREATABLE("The vehicle map owns it")

public:
    explicit subViewActionsMapsPortrait(QObject* owner) : MapControlSource(owner)
    {
        m_bindings += _model.FindMeAction.mirror(canFindMe);
        m_bindings += _model.FollowMeAction.mirror(canFollowMe);
    }

    NX_FIELD(bool, canFindMe)
    NX_FIELD(bool, canFollowMe)

    Q_INVOKABLE void findMe() { send(EMapControls::MAP_CONTROL_FINDME); }
    Q_INVOKABLE void followMe() { send(EMapControls::MAP_CONTROL_FOLLOWME); }

private:
    Model& _model = Model::instance();
    Watchers m_bindings;
};

} // namespace nexavo
