/*
 * Loads what the client needs to know about the signed-in user and the server. Each command turns
 * its event into one delegate call and names itself as the responder. Two of them form chains: the
 * user's record leads to a request for the company, and the answer to the locale leads to the
 * first request for pending alerts.
 */
#pragma once

#include "core/commands/CommandBase.h"

namespace nexavo {

class GetCurrentUserShortCommand : public CommandBase
{
public:
    void execute(const GetCurrentUserShortEvent&)
    {
        AccountServiceDelegate(shared_from_this()).GetCurrentUserShort();
    }

    void result(const Value& data) override
    {
        CommandBase::result(data);
        // The user must be in the model before the company is asked for, because the delegate
        // reads the id from there and sends nothing without it.
        _model.user = recordFrom<UserVO>(data);
        GetUserCompanyEvent().dispatch();
    }
};

class GetUserCompanyCommand : public CommandBase
{
public:
    void execute(const GetUserCompanyEvent&) { CompanyServiceDelegate(shared_from_this()).GetUserCompany(); }

    void result(const Value& data) override
    {
        CommandBase::result(data);
        // An answer that yields no company record leaves the fleet flag as it was.
        if (const Ref<CompanyVO> company = recordFrom<CompanyVO>(data))
            _model._isFleet = company->IsFleetCompany;
    }
};

class SetLocaleCommand : public CommandBase
{
public:
    void execute(const SetLocaleEvent&)
    {
        // Only the part before the underscore is sent, so "en_US" becomes "en". The clock gives
        // the offset in seconds: 19800 / 60.0 is 330 minutes.
        AccountServiceDelegate(shared_from_this())
            .SetLocale(_model.languageCurrent().section(u'_', 0, 0),
                       Clock::current().now().offsetFromUtc() / 60.0);
    }

    void result(const Value& data) override
    {
        CommandBase::result(data);
        // Waits for the answer, so that the alerts are requested after the gateway has taken the
        // locale.
        GetUserPendingAlertsEvent(true).dispatch();
    }
};

class GetSecureUserIdCommand : public CommandBase
{
public:
    void execute(const GetSecureUserIdEvent&)
    {
        AccountServiceDelegate(shared_from_this()).GetSecureUserId();
    }

    void result(const Value& data) override
    {
        CommandBase::result(data);
        _model.secureUserId = data.toText();
    }
};

class GetServerVersionCommand : public CommandBase
{
public:
    void execute(const GetServerVersionEvent&)
    {
        PublicServiceDelegate(shared_from_this()).GetServerVersion();
    }

    /// The service is public, so its answer says nothing about the sign-in.
    void result(const Value&) override {}
};

} // namespace nexavo
