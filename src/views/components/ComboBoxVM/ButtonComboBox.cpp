/*
 * Lets the user choose a record from a list, either through a button that shows the choice or
 * through a single question with a callback. Both open a picker, whose `choose` stores the tapped
 * row and sends `change`; whoever opened it then reads the selection and closes it. On the button,
 * a change of `selectedItem` leads to `showSelection`, which updates the label and sends
 * `SELECTED`.
 */
#include "views/components/ComboBoxVM/ButtonComboBox.h"

#include "runtime/ui/Labels.h"
#include "runtime/ui/Stage.h"

namespace nexavo {
namespace {

QString textOf(const Ref<Record>& row, const QString& field)
{
    // A field that the record does not have gives an empty text.
    return row->property(field.toLatin1().constData()).toString();
}

Ref<ButtonComboBoxImpl> openPicker(const QString& title, const Ref<Rows>& rows, const QString& labelField)
{
    auto picker = std::make_shared<ButtonComboBoxImpl>();
    picker->title = title;
    picker->labelField = labelField;
    picker->dataProvider = rows;
    picker->open();
    return picker;
}

} // namespace

ButtonComboBoxImpl::ButtonComboBoxImpl()
{
    m_watchers += dataProvider.watch([this](const Ref<Rows>& list) { rows->setList(list); });
}

void ButtonComboBoxImpl::ask(const QString& title, const Ref<Rows>& rows, const QString& labelField,
                             std::function<void(const Ref<Record>&)> chosen)
{
    // The returned `Ref` is dropped here, and the stack of pop-ups holds the open picker. The
    // handlers capture a plain reference, because a `Ref` among the picker's own watchers would
    // make it own itself.
    ButtonComboBoxImpl& picker = *openPicker(title, rows, labelField);
    picker.m_watchers += Stage::current().backKey.watch([&picker] { picker.close(); });
    picker.m_watchers += picker.change.watch([&picker, chosen = std::move(chosen)] {
        picker.close();
        if (textOf(picker.selectedItem, picker.labelField) != label("General.Button.Cancel"))
            chosen(picker.selectedItem);
    });
}

void ButtonComboBoxImpl::choose(int index)
{
    selectedIndex = index;
    // Index and item are both set before the signal, as its handlers read them from the picker.
    selectedItem = rows->at<Record>(index);
    change.notify();
}

ButtonComboBox::ButtonComboBox(QObject* owner, const QString& promptText, Ref<Rows> rows,
                               const QString& field)
{
    setParent(owner);
    prompt = promptText;
    label = promptText;
    dataProvider = std::move(rows);
    labelField = field;
    connect(this, &ButtonComboBox::selectedItemChanged, this, &ButtonComboBox::showSelection);
}

ButtonComboBox::~ButtonComboBox()
{
    if (m_picker)
        m_picker->remove();
}

void ButtonComboBox::click()
{
    // Cuts the tie to the picker of an earlier click, which can then no longer change this button.
    m_pickerWatchers.clear();
    m_picker = openPicker(prompt, dataProvider, labelField);
    m_pickerWatchers += m_picker->change.watch([this] {
        selectedIndex = m_picker->selectedIndex;
        // Choosing the same row again does not change `selectedItem`, so the assignment below
        // would not lead to `SELECTED`; it is sent from here instead.
        if (selectedItem == m_picker->selectedItem)
            showSelection();
        selectedItem = m_picker->selectedItem;
        m_picker->close();
    });
    m_pickerWatchers +=
        m_picker->closed.watch([this] { dispatchEvent(ButtonComboBoxEvent(ButtonComboBoxEvent::CLOSED)); });
    dispatchEvent(ButtonComboBoxEvent(ButtonComboBoxEvent::OPENED));
}

void ButtonComboBox::selectRow(int index)
{
    if (const Ref<Record> row = dataProvider->items().value(index))
        selectedItem = row;
}

void ButtonComboBox::showSelection()
{
    // Clearing `selectedItem` comes here too: the label goes back to the prompt, and `SELECTED` is
    // sent all the same.
    hasSelection = selectedItem != nullptr;
    label = hasSelection ? textOf(selectedItem, labelField) : prompt();
    dispatchEvent(ButtonComboBoxEvent(ButtonComboBoxEvent::SELECTED));
}

} // namespace nexavo
