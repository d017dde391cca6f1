#pragma once

#include "views/components/actions/ButtonActionsComponent.h"

namespace nexavo {

/// Asks the service centre to call the user back. Whatever happens, the user is told how the request ended.
class ActionsSOSCommand : public ButtonActionsComponent
{
public:
    static constexpr Duration FixTimeout = 15s;
    static constexpr Duration AnswerTimeout = 60s;

    explicit ActionsSOSCommand(const QString& name);
    void Execute() override;
};

/// Dials the assistance number of the user's country.
class ActionsCallNexavoCommand : public ButtonActionsComponent
{
public:
    explicit ActionsCallNexavoCommand(const QString& name);
    void Execute() override;
};

} // namespace nexavo
