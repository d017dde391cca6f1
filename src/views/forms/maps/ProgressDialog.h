#pragma once

#include "runtime/ui/PopUp.h"

namespace nexavo {

class VTMap;

/// The busy notice of a find me or a follow me, under which the map takes no input. It is kept in
/// `_alertDialogActions` of the model, so that the engine can close it too.
class ProgressDialog
{
public:
    explicit ProgressDialog(VTMap& view) : m_view(view) {}
    ~ProgressDialog() { removePopUpAction(); }
    Q_DISABLE_COPY_MOVE(ProgressDialog)

    void showFindMe();
    void showFollowMe();
    /// Any other dialog that has since been put into the model stays.
    void removePopUpAction();

private:
    void callPopUpAction(const QString& message);

    VTMap& m_view;
    Ref<PopUp> m_dialog;
};

} // namespace nexavo
