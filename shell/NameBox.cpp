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

void NameBox::AddName(const QString& name)
{
    int at = 0;
    while (at < count() && QString::compare(itemText(at), name, Qt::CaseInsensitive) <= 0)
        ++at;
    const QString text = currentText();
    insertItem(at, name);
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

void NameBox::SetNames(const QStringList& names)
{
    const QString text = currentText();
    {
        // Rebuilding the list is no edit of the text.
        const QSignalBlocker blocker(this);
        clear();
        QStringList sorted = names;
        std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        addItems(sorted);
        ShowName(text);
    }
    listRead_ = true;
    FitListWidth();
    UpdateToolTip();
}

void NameBox::Pick(int index)
{
    beforePick_ = currentText();
    setCurrentIndex(index);
    emit activated(index);
}

void NameBox::ShowName(const QString& name)
{
    setCurrentIndex(findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    setEditText(name);
    ShowStart();
}

void NameBox::ShowStart()
{
    ShowTextStart(lineEdit());
}

void NameBox::PutBackTextBeforePick()
{
    ShowName(beforePick_);
}

void NameBox::showPopup()
{
    // Nothing edits the text while the list is open: what shows now is what
    // a pick from it replaces.
    beforePick_ = currentText();
    FitListWidth();
    QComboBox::showPopup();
}

void NameBox::keyPressEvent(QKeyEvent* event)
{
    // The arrow and page keys pick from the list.
    beforePick_ = currentText();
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
