#pragma once

#include "core/enum/Kinds.h"
#include "core/enum/Statuses.h"
#include "runtime/ui/PopUp.h"

#include <QtQml/qqmlregistration.h>

namespace nexavo {

/// A pop-up with a title, a message and an answer.
class Dialog : public nexavo::PopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are opened from C++")

public:
    Dialog();

    NX_FIELD(QString, header)
    NX_FIELD(QString, message)
    /// Written before `closed` is sent; unset unless a button that answers has closed the dialog.
    NX_FIELD(QString, result)
    /// The skin of the platform.
    NX_FIELD(QString, skin)

protected:
    void answer(const QString& choice, bool commit);
};

/// The app's general dialog: a busy notice, a message or a question, by its `EAlertDialogType`.
class AlertDialogBase : public nexavo::Dialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are opened from C++")

public:
    AlertDialogBase();

    /// A dialog that is yet to be opened.
    static Ref<AlertDialogBase> make(unsigned kind, const QString& header, const QString& message);
    /// Opens a modal message with an OK button.
    static Ref<AlertDialogBase> tell(const QString& header, const QString& message);

    NX_FIELD(uint, typeAlert)
    /// The widest that the message may be, in pixels of density class 240.
    NX_FIELD(double, maxLabelsize, 300)
    NX_FIELD(QString, alignText, "center")

    NX_FIELD(QString, labelShowButtonYES)
    NX_FIELD(QString, labelShowButtonNO)
    NX_FIELD(QString, labelShowButtonCancel)
    NX_FIELD(bool, showsBusy)
    NX_FIELD(bool, showsOk)
    NX_FIELD(bool, showsChoice)
    NX_FIELD(bool, showsCancel)
    NX_FIELD(bool, showsCall)

    Q_INVOKABLE void yes() { answer(EStatusOperation::BUTTONYES, true); }
    Q_INVOKABLE void no() { answer(EStatusOperation::BUTTONNO, false); }
    Q_INVOKABLE void cancel() { answer(EStatusOperation::BUTTONCANCEL, true); }
    /// Dials the account's first vehicle, where the phone can place calls.
    Q_INVOKABLE void callDriver();

private:
    void applyKind();
};

/// The one dialog that its owner shows at a time. It leaves the screen with its owner.
class DialogSlot
{
public:
    using Answered = std::function<void(const QString& result)>;

    DialogSlot() = default;
    ~DialogSlot() { remove(); }
    Q_DISABLE_COPY_MOVE(DialogSlot)

    /// Opens `dialog`, modal, in place of the one before.
    void open(const Ref<Dialog>& dialog, Answered answered = {});
    void show(unsigned kind, const QString& header, const QString& message, Answered answered = {});
    void showBusy(const QString& message);
    /// Lets a press beside the open dialog close it without an answer.
    void closeOnOutsidePress();
    /// Takes the dialog off the screen, unanswered, and forgets it.
    void remove();

    /// True from `open` until `remove`, also once the dialog has closed.
    explicit operator bool() const { return m_dialog != nullptr; }

private:
    Ref<Dialog> m_dialog;
    Watchers m_watchers;
};

} // namespace nexavo
