#pragma once

#include "runtime/amf/Record.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/ui/PopUp.h"
#include "runtime/ui/RecordListModel.h"

namespace nexavo {

using Rows = RecordList<Record>;

template <class T>
Ref<Rows> rowsOf(const Ref<RecordList<T>>& list)
{
    return Rows::make({list->begin(), list->end()});
}

struct ButtonComboBoxEvent : Event
{
    using Event::Event;

    /// Spelt so on purpose: it is the agreed text.
    static constexpr QLatin1StringView OPENED{"openend"};
    static constexpr QLatin1StringView SELECTED{"selected"};
    static constexpr QLatin1StringView CLOSED{"closed"};
};

/// The picker: a modal list from which one row is chosen.
class ButtonComboBoxImpl : public nexavo::PopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pickers are opened from C++")

public:
    ButtonComboBoxImpl();

    /// Opens a picker on its own, which the back key or a row labelled Cancel closes without a choice.
    static void ask(const QString& title, const Ref<Rows>& rows, const QString& labelField,
                    std::function<void(const Ref<Record>&)> chosen);

    [[nodiscard]] QString layoutName() const override { return "ButtonComboBoxSkinImpl"; }

    NX_FIELD(QString, title)
    NX_FIELD(Ref<Rows>, dataProvider)
    NX_FIELD(QString, labelField)
    NX_FIELD(Ref<Record>, selectedItem)
    NX_FIELD(int, selectedIndex)
    NX_FIELD(nexavo::RecordListModel*, rows, new RecordListModel(this))

    Q_INVOKABLE void choose(int index);

    /// A row has been tapped.
    Signal<> change;

private:
    Watchers m_watchers;
};

/// A button that shows a prompt or the chosen row, and opens the picker.
class ButtonComboBox : public nexavo::Component, public EventDispatcher
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen owns it")

public:
    ButtonComboBox(QObject* owner, const QString& promptText, Ref<Rows> rows, const QString& field);
    ~ButtonComboBox() override;

    NX_FIELD(QString, prompt)
    NX_FIELD(Ref<Rows>, dataProvider)
    NX_FIELD(QString, labelField)
    NX_FIELD(Ref<Record>, selectedItem)
    /// Follows a choice in the picker, but not an assignment of `selectedItem`.
    NX_FIELD(int, selectedIndex)
    NX_FIELD(QString, label)
    NX_FIELD(bool, hasSelection)

    Q_INVOKABLE void click();
    /// Assigns the row at that position, if there is one.
    void selectRow(int index);

    template <class T>
    [[nodiscard]] Ref<T> selected() const
    {
        return std::dynamic_pointer_cast<T>(selectedItem());
    }

private:
    void showSelection();

    Ref<ButtonComboBoxImpl> m_picker;
    Watchers m_pickerWatchers;
};

} // namespace nexavo
