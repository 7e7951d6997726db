#include "shell/ListStepBox.h"

#include <QKeyEvent>

namespace dwello {

ListStepBox::ListStepBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
}

void ListStepBox::keyPressEvent(QKeyEvent* event)
{
    const bool up = event->key() == Qt::Key_Up;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((!up && event->key() != Qt::Key_Down) || !plain) {
        QComboBox::keyPressEvent(event);
        return;
    }
    // Qt would step from the entry last picked, whatever the box has shown
    // since; the arrows step from the entry the box shows.
    const int shown = findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    const int next = shown < 0 ? (up ? count() - 1 : 0) : shown + (up ? -1 : 1);
    event->accept();
    if (next < 0 || next >= count())
        return;
    if (currentIndex() == next)
        setEditText(itemText(next));  // the entry is current, another text shown
    else
        setCurrentIndex(next);
    emit activated(next);
    emit textActivated(itemText(next));
}

}  // namespace dwello
