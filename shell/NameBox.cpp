#include "shell/NameBox.h"

#include "shell/NumericCheck.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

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
    connect(this, &QComboBox::editTextChanged, this, [this] { UpdateToolTip(); });
    // A name that comes from the list shows from its first letter, as the
    // user reads it, however long it is.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { ShowStart(); });
}

namespace {

QVariant RowData(std::optional<RowId> row)
{
    return row ? QVariant::fromValue(*row) : QVariant();
}

}  // namespace

void NameBox::AddName(const QString& name, std::optional<RowId> row)
{
    int at = 0;
    while (at < count() && QString::compare(itemText(at), name, Qt::CaseInsensitive) <= 0)
        ++at;
    const QString text = currentText();
    insertItem(at, name, RowData(row));
    if (currentText() != text)
        setEditText(text);
    FitListWidth();
}

void NameBox::RemoveName(const QString& name)
{
    const QString text = currentText();
    {
        const QSignalBlocker blocker(this);
        for (int i = count() - 1; i >= 0; --i)
            if (QString::compare(itemText(i), name, Qt::CaseInsensitive) == 0)
                removeItem(i);
        ShowName(text);
    }
    FitListWidth();
}

void NameBox::SetNames(const QList<TableEntry>& entries)
{
    const QString text = currentText();
    const std::optional<RowId> row = ShownRow();
    {
        // Rebuilding the list is no edit of the text.
        const QSignalBlocker blocker(this);
        clear();
        QList<TableEntry> sorted = entries;
        std::stable_sort(sorted.begin(), sorted.end(), [](const TableEntry& a, const TableEntry& b) {
            return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
        });
        for (const TableEntry& entry : sorted)
            addItem(entry.name, RowData(entry.row));
        ShowName(text, row);
    }
    listRead_ = true;
    FitListWidth();
    UpdateToolTip();
}

void NameBox::KeepBeforePick()
{
    beforePick_ = currentText();
    beforePickRow_ = ShownRow();
}

void NameBox::Pick(int index)
{
    KeepBeforePick();
    setCurrentIndex(index);
    emit activated(index);
}

void NameBox::ShowName(const QString& name, std::optional<RowId> row)
{
    int index = -1;
    for (int i = 0; row && index < 0 && i < count(); ++i)
        if (itemText(i) == name && itemData(i) == RowData(row))
            index = i;
    if (index < 0)
        index = findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    setCurrentIndex(index);
    setEditText(name);
    ShowStart();
}

std::optional<RowId> NameBox::ShownRow() const
{
    const int index = currentIndex();
    if (index < 0 || itemText(index) != currentText())
        return std::nullopt;
    const QVariant row = itemData(index);
    return row.isValid() ? std::optional<RowId>(row.value<RowId>()) : std::nullopt;
}

void NameBox::ShowStart()
{
    ShowTextStart(lineEdit());
}

void NameBox::PutBackTextBeforePick()
{
    ShowName(beforePick_, beforePickRow_);
}

void NameBox::showPopup()
{
    // Nothing edits the text while the list is open: what shows now is what
    // a pick from it replaces.
    KeepBeforePick();
    FitListWidth();
    QComboBox::showPopup();
}

void NameBox::keyPressEvent(QKeyEvent* event)
{
    // The arrow and page keys pick from the list.
    KeepBeforePick();
    QComboBox::keyPressEvent(event);
}

void NameBox::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    FitListWidth();
    UpdateToolTip();
}

int NameBox::ListWidthNeeded() const
{
    const QFontMetrics metrics = view()->fontMetrics();
    int longest = 0;
    for (int i = 0; i < count(); ++i)
        longest = std::max(longest, metrics.horizontalAdvance(itemText(i)));
    // Room for the item's margins, the list's frame and its scroll bar.
    const int margins = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view()) + 16;
    const int scrollBar = view()->verticalScrollBar()->sizeHint().width();
    return longest + margins + scrollBar + 2 * view()->frameWidth();
}

void NameBox::FitListWidth()
{
    view()->setMinimumWidth(std::max(width(), ListWidthNeeded()));
}

void NameBox::UpdateToolTip()
{
    const QString text = currentText();
    const QLineEdit* edit = lineEdit();
    const int room = edit->contentsRect().width() - 2 * edit->textMargins().left() - 4;
    setToolTip(edit->fontMetrics().horizontalAdvance(text) > room ? text : QString());
}

void NameBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

}  // namespace dwello
