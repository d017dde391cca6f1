#pragma once

#include "runtime/events/FrontController.h"

namespace nexavo {

class AccountController : public FrontController
{
public:
    AccountController();
};

class ActionsController : public FrontController
{
public:
    ActionsController();
};

class MessageController : public FrontController
{
public:
    MessageController();
};

/// The front controller: with its three sub-controllers, it routes every request to its command.
class VTController : public FrontController
{
public:
    VTController();

    AccountController accountController;
    ActionsController actionsController;
    MessageController messageController;
};

} // namespace nexavo
