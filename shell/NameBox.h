// The name box of the chemical and house dialogs: an editable combo box whose
// list holds the stored names, sorted without regard to letter case.
//
// Typing loads nothing: the box offers no completion, and leaving it (Tab, a
// click elsewhere, Enter on the dialog's default button) neither replaces the
// typed text by a listed name of other letter case nor raises activated().
// Only a pick from the list (the drop-down or the arrow keys) raises
// activated(), which the dialogs answer by loading the picked record. A
// mouse wheel over the closed box picks nothing.
#pragma once

#include <QComboBox>

class QWheelEvent;

namespace dwello {

class NameBox : public QComboBox {
    Q_OBJECT
public:
    explicit NameBox(QWidget* parent = nullptr);

    // Puts a name into the list at its sorted place; the text shown stays.
    void AddName(const QString& name);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace dwello
