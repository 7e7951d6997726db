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
// Each entry of the list knows the row of the record it was read from, so
// that each of two records stored under one name is reached from its own
// entry. A pick whose record cannot be loaded is taken back with
// PutBackTextBeforePick(), so that the name shown and the values beside it
// always belong together. The drop-down list is as wide as its longest name,
// and a name too long for the box shows whole in the box's tool tip.
#pragma once

#include "shell/TableEntry.h"

#include <QComboBox>
#include <QList>

#include <optional>

class QKeyEvent;
class QResizeEvent;
class QWheelEvent;

namespace dwello {

class NameBox : public QComboBox {
    Q_OBJECT
public:
    explicit NameBox(QWidget* parent = nullptr);

    // Puts a name into the list at its sorted place, as the entry of the
    // record `row` when one is given; the text shown stays.
    void AddName(const QString& name, std::optional<RowId> row = {});
    // Makes the names of `entries` the whole list, sorted (names that sort
    // alike keep their table order), each entry standing for its record; the
    // text shown stays, on the same entry. The list then counts as read
    // from the table.
    void SetNames(const QList<TableEntry>& entries);
    // Whether the list holds names read from the table (SetNames): false
    // until then, as after a read that failed, and after MarkListUnread().
    bool ListRead() const { return listRead_; }
    void MarkListUnread() { listRead_ = false; }
    // Takes every entry out that equals `name` in any letter case; the text
    // shown stays.
    void RemoveName(const QString& name);

    // Shows `name`, the list standing on the same name when it holds it (on
    // the entry of the record `row` when that is one of them), so that the
    // arrow keys go on from there; loads nothing.
    void ShowName(const QString& name, std::optional<RowId> row = {});
    // The record of the entry the list stands on, while the box shows that
    // entry's name exactly; empty otherwise, and for an entry whose record
    // the list does not know.
    std::optional<RowId> ShownRow() const;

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

    // Remembers what the box shows before a pick.
    void KeepBeforePick();

    QString beforePick_;
    std::optional<RowId> beforePickRow_;
    bool listRead_ = false;
};

}  // namespace dwello
