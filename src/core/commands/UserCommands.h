#pragma once

#include "core/commands/CommandBase.h"

namespace nexavo {

class GetUserDeviceShortCommand : public CommandBase
{
public:
    void execute(const GetUserDeviceShortEvent&);
    void result(const Value& data) override;
};

class GetUserPendingAlertsCommand : public CommandBase
{
public:
    void execute(const GetUserPendingAlertsEvent& event);
    void result(const Value& data) override;

private:
    void answerDemo(bool firstTime);
    void apply(const Ref<AlertList>& alerts);
    void completeRows(const AlertList& alerts) const;
};

class UpdateIncomingReadAcknowledgmentCommand : public CommandBase
{
public:
    void execute(const UpdateIncomingReadAcknowledgmentEvent& event);
    void result(const Value& data) override;
};

class SaveUserSettingsCommand : public CommandBase
{
public:
    void execute(const SaveUserSettingsEvent& event);
};

} // namespace nexavo
