#include "shell/NameBox.h"

#include <QLineEdit>
#include <QWheelEvent>

namespace dwello {

NameBox::NameBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // When editing ends, QComboBox looks the text up in its list without
    // regard to letter case, makes the found entry current (its letters
    // replace the typed ones) and raises activated() as if it had been
    // picked. A typed name is the user's, and is looked up by the buttons.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
}

void NameBox::AddName(const QString& name)
{
    int at = 0;
    while (at < count() && QString::compare(itemText(at), name, Qt::CaseInsensitive) <= 0)
        ++at;
    const QString text = currentText();
    insertItem(at, name);
    if (currentText() != text)
        setEditText(text);
}

void NameBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

}  // namespace dwello
