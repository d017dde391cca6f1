#include "core/commands/MessageCommands.h"

#include "core/demo/VTDemoFunctions.h"
#include "core/managers/ActionManager.h"

namespace nexavo {

void GetOutgoingMessagesShortCommand::execute(const GetOutgoingMessagesShortEvent& event)
{
    if (!answersItself([] { apply(*VTDemoFunctions::SetOutgoingMessages()); }))
        MessageServiceDelegate(shared_from_this()).GetOutgoingMessagesShort(event.data);
}

void GetOutgoingMessagesShortCommand::result(const Value& data)
{
    CommandBase::result(data);
    apply(*listFrom<OutgoingMsgStatusVO>(data));
}

void GetOutgoingMessagesShortCommand::apply(const RecordList<OutgoingMsgStatusVO>& statuses)
{
    for (const Ref<OutgoingMsgStatusVO>& status : statuses) {
        if (status->state() == EActionInProcessType::PENDING)
            continue;
        ActionManager::updatePendingAction(status->MessageId, status->state(), status);
        getLastPosIncoming(*status);
    }
}

void GetOutgoingMessagesShortCommand::getLastPosIncoming(const OutgoingMsgStatusVO& status)
{
    GetLastPosIncomingMessageByDeviceIdEvent(status.DeviceId).dispatch();
}

void GetOutgoingMessagesShortSingleCommand::execute(const GetOutgoingMessagesShortSingleEvent& event)
{
    m_asked = event.data;
    const auto demoAnswer = [this] {
        if (isCurrent())
            VTResultActionsSingle::applyStatus(*VTDemoFunctions::SetOutgoingMessages()->first());
    };
    if (!answersItself(demoAnswer))
        MessageServiceDelegate(shared_from_this()).GetOutgoingMessagesShort(m_asked);
}

void GetOutgoingMessagesShortSingleCommand::result(const Value& data)
{
    CommandBase::result(data);
    const auto statuses = listFrom<OutgoingMsgStatusVO>(data);
    for (const Ref<OutgoingMsgStatusVO>& status : *statuses) {
        if (isCurrent() && m_asked.contains(status->MessageId()))
            VTResultActionsSingle::applyStatus(*status);
    }
}

void GetTrackDeviceActionExProgressCommand::execute(const GetTrackDeviceActionExProgressEvent& event)
{
    const auto demoAnswer = [this] {
        if (isCurrent())
            VTDemoFunctions::SetTrackDeviceActionExProgressVO();
    };
    if (!answersItself(demoAnswer))
        MessageServiceDelegate(shared_from_this()).GetFindMeActionExProgress(event.data);
}

void GetTrackDeviceActionExProgressCommand::result(const Value& data)
{
    CommandBase::result(data);
    if (!isCurrent())
        return;
    // An answer that is no record leaves every field not set, which counts as not done.
    const auto progress = std::make_shared<GetTrackDeviceActionExProgressVO>();
    progress->assign(data);
    _model._messageFindMeExProgress = progress;
}

void LastPositionCommand::result(const Value& data)
{
    CommandBase::result(data);
    if (const auto position = recordFrom<IncomingMessageStatusVO>(data))
        store(position);
}

void GetLastPosIncomingMessageByDeviceIdCommand::store(const Ref<IncomingMessageStatusVO>& position)
{
    _model.lastPosIncomingMessagesbyDeviceId = position;
}

void GetLastPosIncomingMessageByDeviceIdforActionsMapsCommand::store(
    const Ref<IncomingMessageStatusVO>& position)
{
    _model.lastKnownVehicleId = m_vehicleId;
    _model._getLastPosIncomingMessagebyDeviceIdforActionsMaps = position;
}

bool GetLastPosIncomingMessageByDeviceIdGeolocationCommand::answerInDemo()
{
    if (VTDemoFunctions::isDemoActive())
        VTDemoFunctions::SetLastPosforGeolocalizationbyDevice();
    return VTDemoFunctions::isDemoActive();
}

void GetLastPosIncomingMessageByDeviceIdGeolocationCommand::store(
    const Ref<IncomingMessageStatusVO>& position)
{
    _model.lastPosforGeolocalizationbyDeviceId = position;
}

bool GetLastPosIncomingMessageByDeviceIdLocalizationCommand::answerInDemo()
{
    return answersItself([this] { replayNextPosition(); });
}

void GetLastPosIncomingMessageByDeviceIdLocalizationCommand::store(
    const Ref<IncomingMessageStatusVO>& position)
{
    const auto sameReport = [&](const Ref<IncomingMessageStatusVO>& point) {
        return point->CreateDateStr == position->CreateDateStr;
    };
    show(position, !_model.tempArrayFollowMe->find(sameReport));
}

// Only every second request is served: each point makes the map ask once more, which must not bring the next.
void GetLastPosIncomingMessageByDeviceIdLocalizationCommand::replayNextPosition()
{
    if (VTDemoFunctions::demoCountIncomings % 2 == 0) {
        const Ref<PositionList> route = VTDemoFunctions::followmeArray();
        // A find me that cuts the drive short at its last point must still be given a position.
        if (_model.countIncomings >= route->size() && !_model.isFollowMe)
            _model.countIncomings = 0;
        if (_model.countIncomings >= route->size()) {
            VTResultActionsSingle::timerFollowComplete();
            _model.countIncomings = 0;
            return;
        }
        show(copyOf(route->at(_model.countIncomings)), true);
    }
    ++VTDemoFunctions::demoCountIncomings;
}

void GetLastPosIncomingMessageByDeviceIdLocalizationCommand::show(
    const Ref<IncomingMessageStatusVO>& position, bool isNewPoint)
{
    _model.localizedVehicleId = m_vehicleId;
    _model.lastPosIncomingMessagebyDeviceIdLocalization = position;
    if (isNewPoint && _model.isFollowMe && m_vehicleId == VTResultActionsSingle::followedVehicleId()) {
        _model.tempArrayFollowMe->append(position);
        _model.countIncomings = _model.countIncomings + 1;
    }
}

} // namespace nexavo
