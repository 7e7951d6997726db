// The name box of the chemical and house dialogs: an editable combo box whose
// list holds the stored names, sorted without regard to letter case.
//
// Typing loads nothing: the box offers no completion, and leaving it (Tab, a
// click elsewhere, Enter on the dialog's default button) neither replaces the
// typed text by a listed name of other letter case nor raises activated().
// Only a pick from the list (the drop-down or the arrow keys) raises
// activated(), which the dialogs answer by loading the picked record. A
// mouse wheel over the closed box picks nothing.
//
// A pick whose record cannot be loaded is taken back with
// PutBackTextBeforePick(), so that the name shown and the values beside it
// always belong together. The drop-down list is as wide as its longest name,
// and a name too long for the box shows whole in the box's tool tip.
#pragma once

#include <QComboBox>
#include <QStringList>

class QKeyEvent;
class QResizeEvent;
class QWheelEvent;

namespace dwello {

class NameBox : public QComboBox {
    Q_OBJECT
public:
    explicit NameBox(QWidget* parent = nullptr);

    // Puts a name into the list at its sorted place; the text shown stays.
    void AddName(const QString& name);
    // Makes `names` the whole list, sorted; the text shown stays. The list
    // then counts as read from the table.
    void SetNames(const QStringList& names);
    // Whether the list holds names read from the table (SetNames): false
    // until then, as after a read that failed, and after MarkListUnread().
    bool ListRead() const { return listRead_; }
    void MarkListUnread() { listRead_ = false; }
    // Takes every entry out that equals `name` in any letter case; the text
    // shown stays.
    void RemoveName(const QString& name);

    // Shows `name`, the list standing on the same name when it holds it, so
    // that the arrow keys go on from there; loads nothing.
    void ShowName(const QString& name);

    // Picks the list entry `index` as the user does: the text before the
    // pick is kept, the entry becomes current and activated() is raised.
    void Pick(int index);
    // The text the box showed before the latest pick.
    QString TextBeforePick() const { return beforePick_; }
    // Shows again the text the box showed before the latest pick (the list
    // on the same name when it holds it); raises no activated().
    void PutBackTextBeforePick();

    // The width the drop-down list needs for its longest name.
    int ListWidthNeeded() const;

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void FitListWidth();
    void ShowStart();
    void UpdateToolTip();

    QString beforePick_;
    bool listRead_ = false;
};

}  // namespace dwello
