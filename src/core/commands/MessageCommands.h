#pragma once

#include "core/commands/CommandBase.h"
#include "core/managers/VTResultActionsSingle.h"

namespace nexavo {

/// Polls the messages of the queued commands.
class GetOutgoingMessagesShortCommand : public CommandBase
{
public:
    void execute(const GetOutgoingMessagesShortEvent& event);
    void result(const Value& data) override;

private:
    static void apply(const RecordList<OutgoingMsgStatusVO>& statuses);
    static void getLastPosIncoming(const OutgoingMsgStatusVO& status);
};

/// A question about the single action under way. An answer that comes after it has ended or been replaced is
/// dropped.
class SingleActionQuery : public CommandBase
{
protected:
    [[nodiscard]] bool isCurrent() const { return VTResultActionsSingle::isCurrent(m_send); }

private:
    int m_send = VTResultActionsSingle::currentSend();
};

class GetOutgoingMessagesShortSingleCommand : public SingleActionQuery
{
public:
    void execute(const GetOutgoingMessagesShortSingleEvent& event);
    void result(const Value& data) override;

private:
    MessageIds m_asked;
};

class GetTrackDeviceActionExProgressCommand : public SingleActionQuery
{
public:
    void execute(const GetTrackDeviceActionExProgressEvent& event);
    void result(const Value& data) override;
};

/// Asks for a vehicle's last position. Each use has a field of the model to itself.
class LastPositionCommand : public CommandBase
{
public:
    void execute(const auto& event)
    {
        m_vehicleId = event.data;
        if (!answerInDemo())
            MessageServiceDelegate(shared_from_this()).GetLastPosIncomingMessageByDeviceId(m_vehicleId);
    }

    void result(const Value& data) final;

protected:
    /// Whether the demo takes care of the request.
    virtual bool answerInDemo() { return false; }
    virtual void store(const Ref<IncomingMessageStatusVO>& position) = 0;

    double m_vehicleId = NotSet;
};

class GetLastPosIncomingMessageByDeviceIdCommand : public LastPositionCommand
{
    void store(const Ref<IncomingMessageStatusVO>& position) override;
};

class GetLastPosIncomingMessageByDeviceIdforActionsMapsCommand : public LastPositionCommand
{
    void store(const Ref<IncomingMessageStatusVO>& position) override;
};

class GetLastPosIncomingMessageByDeviceIdGeolocationCommand : public LastPositionCommand
{
    bool answerInDemo() override;
    void store(const Ref<IncomingMessageStatusVO>& position) override;
};

/// Also builds the follow-me trail.
class GetLastPosIncomingMessageByDeviceIdLocalizationCommand : public LastPositionCommand
{
    bool answerInDemo() override;
    void store(const Ref<IncomingMessageStatusVO>& position) override;
    void replayNextPosition();
    void show(const Ref<IncomingMessageStatusVO>& position, bool isNewPoint);
};

} // namespace nexavo
