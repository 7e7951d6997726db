/*
 * Makes a QTableWidget behave as a fixed, read-only grid. Column widths are set in twips and grow
 * to fit their text; each column has its own alignment; fixed rows and columns are shaded; and
 * heading rows, heading columns and section rows are skipped by the cursor and by clicks. Callers
 * call Shape first, since it clears the cells and resets every setting, then set widths,
 * alignments and text, and end with FitAllRows or FitVisibleRows; these give the widget a fixed
 * size and emit sizeFitted. When a grid scrolls and has fixed rows, a second QTableView on the
 * same model is laid over the top of the viewport so those rows stay in view. GridRoom holds a
 * grid and sizes itself to the larger of the grid's size and its scrolling size.
 */
#include "views/FlexGrid.h"

#include "shell/Format.h"
#include "shell/UiHelpers.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLayout>
#include <QLocale>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace dwello {

namespace {

// Room left and right of a cell's text, in pixels.
constexpr int CellPaddingPx = 8;

// The number is read in the C locale, so "1.5" counts as numeric and "1,5" does not, whatever the
// desktop's locale.
bool LooksNumeric(const QString& text)
{
    bool ok = false;
    QLocale::c().toDouble(text.trimmed(), &ok);
    return ok;
}

Qt::Alignment QtAlignment(FlexGrid::Align align, const QString& text)
{
    switch (align) {
    case FlexGrid::Align::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case FlexGrid::Align::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case FlexGrid::Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    // General alignment depends on the cell's text: numbers go to the right, anything else to the
    // left.
    case FlexGrid::Align::General:
        break;
    }
    return (LooksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// The grid and its fixed-rows view both use this, so the two look the same. A minimum section size
// of 1 lets very narrow columns and rows keep their set size.
void LookLikeGrid(QTableView* view)
{
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setWordWrap(false);
    view->setCornerButtonEnabled(false);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setMinimumSectionSize(1);
    view->horizontalHeader()->setMinimumSectionSize(1);
}

}  // namespace

FlexGrid::FlexGrid(QWidget* parent)
    : QTableWidget(parent)
{
    LookLikeGrid(this);
    setFont(ProgramFont(GridPointSize));
    // The vertical scroll bar stays off until FitVisibleRows turns it on.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With scrolling per item, the vertical scroll bar's value counts rows, and scrollTo relies on
    // this when it subtracts a number of rows from it.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Tab and Shift+Tab move the focus on to the window's next control; the
    // arrow keys move inside the grid.
    setTabKeyNavigation(false);
    verticalHeader()->setDefaultSectionSize(RowHeightPx());
    // The shade for fixed cells is taken once, from the palette the grid has when it is built.
    fixedColour_ = palette().color(QPalette::Button);
    Shape(0, 0);
}

int FlexGrid::RowHeightPx() const
{
    // Every row is the font's height plus 2 pixels; the widget's height and the fixed-rows view's
    // height are both multiples of this.
    return fontMetrics().height() + 2;
}

void FlexGrid::Shape(int rows, int cols)
{
    // clearContents deletes the existing items, and every per-column, fixed, heading and section
    // setting below goes back to its default, so a caller's settings only count when made after
    // Shape.
    clearContents();
    setRowCount(rows);
    setColumnCount(cols);
    // A negative count is treated as 0, so it never becomes a huge size_t.
    widthsTwips_.assign(static_cast<std::size_t>(std::max(cols, 0)), DefaultColWidthTwips);
    aligns_.assign(static_cast<std::size_t>(std::max(cols, 0)), Align::General);
    fixedRows_ = 0;
    fixedCols_ = 0;
    headingRows_ = 0;
    headingCols_ = 0;
    sectionRows_.clear();
    widthAdjustTwips_ = 0;
    verticalHeader()->setDefaultSectionSize(RowHeightPx());
    scrollToTop();
    ApplyWidths();
    UpdateFixedRowsView();
    StartOnFirstDataCell();
}

void FlexGrid::SetColWidthTwips(int col, int twips)
{
    // A column outside the grid is ignored without error.
    if (col < 0 || col >= columnCount())
        return;
    widthsTwips_[static_cast<std::size_t>(col)] = twips;
    ApplyWidths();
}

void FlexGrid::SetColWidthsTwips(std::initializer_list<int> twips)
{
    int col = 0;
    for (int w : twips) {
        // Widths past the last column are dropped; columns beyond the list keep their current
        // widths.
        if (col >= columnCount())
            break;
        widthsTwips_[static_cast<std::size_t>(col++)] = w;
    }
    ApplyWidths();
}

int FlexGrid::ColWidthTwips(int col) const
{
    // A column outside the grid reads as 0 twips wide.
    if (col < 0 || col >= columnCount())
        return 0;
    return widthsTwips_[static_cast<std::size_t>(col)];
}

void FlexGrid::SetColAlignment(int col, Align align)
{
    SetColAlignment(col, col, align);
}

void FlexGrid::SetColAlignment(int firstCol, int lastCol, Align align)
{
    // The range is clipped to the grid's columns, and cells already filled are restyled, so an
    // alignment set after the text still takes effect.
    for (int col = std::max(firstCol, 0); col <= lastCol && col < columnCount(); ++col) {
        aligns_[static_cast<std::size_t>(col)] = align;
        for (int row = 0; row < rowCount(); ++row)
            if (QTableWidgetItem* it = item(row, col))
                ApplyCellLook(it, row, col);
    }
}

FlexGrid::Align FlexGrid::ColAlignment(int col) const
{
    if (col < 0 || col >= columnCount())
        return Align::General;
    return aligns_[static_cast<std::size_t>(col)];
}

void FlexGrid::SetFixed(int rows, int cols)
{
    // Both counts are clipped to the grid's size, and every existing cell is re-shaded to match.
    fixedRows_ = std::clamp(rows, 0, rowCount());
    fixedCols_ = std::clamp(cols, 0, columnCount());
    for (int row = 0; row < rowCount(); ++row)
        for (int col = 0; col < columnCount(); ++col)
            if (QTableWidgetItem* it = item(row, col))
                ApplyCellLook(it, row, col);
    UpdateFixedRowsView();
    StartOnFirstDataCell();
}

void FlexGrid::SetHeadings(int rows, int cols)
{
    // Heading rows and columns only change where the cursor may go and what a click does; they are
    // not shaded.
    headingRows_ = std::clamp(rows, 0, rowCount());
    headingCols_ = std::clamp(cols, 0, columnCount());
    StartOnFirstDataCell();
}

void FlexGrid::SetSectionHeading(int row)
{
    // Out-of-range and repeated rows are ignored, so each section row is listed once.
    if (row < 0 || row >= rowCount() || IsSectionRow(row))
        return;
    sectionRows_.push_back(row);
    StartOnFirstDataCell();
}

bool FlexGrid::IsSectionRow(int row) const
{
    return std::find(sectionRows_.begin(), sectionRows_.end(), row) != sectionRows_.end();
}

bool FlexGrid::IsHeading(int row, int col) const
{
    return row < HeadingRows() || col < HeadingCols() || IsSectionRow(row);
}

// Moves an index into the data area: its column goes to at least the first non-heading column, and
// its row is searched in the direction of step first, then the other way, for a row that is not a
// section row. For example, with 2 heading rows and row 5 a section row, stepping down onto row 5
// gives row 6; if row 5 is the last row, the search turns up and gives row 4. A grid with no data
// rows or columns returns the index unchanged.
QModelIndex FlexGrid::InData(const QModelIndex& index, int step) const
{
    const int firstRow = HeadingRows();
    if (!index.isValid() || firstRow >= rowCount() || HeadingCols() >= columnCount())
        return index;
    const int column = std::max(index.column(), HeadingCols());
    const int from = std::max(index.row(), firstRow);
    for (const int direction : {step, -step})
        for (int row = from; row >= firstRow && row < rowCount(); row += direction)
            if (!IsSectionRow(row))
                return model()->index(row, column);
    // Every candidate row was a section row, so the first row at or below the headings is
    // returned.
    return model()->index(from, column);
}

void FlexGrid::StartOnFirstDataCell()
{
    // NoUpdate sets the current cell without touching the selection, which stays empty under
    // NoSelection.
    selectionModel()->setCurrentIndex(InData(model()->index(0, 0), +1), QItemSelectionModel::NoUpdate);
}

void FlexGrid::ApplyCellLook(QTableWidgetItem* it, int row, int col) const
{
    it->setTextAlignment(QtAlignment(ColAlignment(col), it->text()));
    // Cells outside the fixed area get the default brush back, so cells that stop being fixed lose
    // their shade.
    if (row < fixedRows_ || col < fixedCols_)
        it->setBackground(fixedColour_);
    else
        it->setBackground(QBrush());
}

QTableWidgetItem* FlexGrid::CellItem(int row, int col)
{
    // A cell outside the grid gives nullptr, so SetText and the setters that call it do nothing
    // there.
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        return nullptr;
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        // An item that is only enabled can be neither selected nor edited.
        it->setFlags(Qt::ItemIsEnabled);
        setItem(row, col, it);
    }
    return it;
}

void FlexGrid::SetText(int row, int col, const QString& text)
{
    if (QTableWidgetItem* it = CellItem(row, col)) {
        it->setText(text);
        ApplyCellLook(it, row, col);
    }
}

void FlexGrid::SetNumber(int row, int col, double value)
{
    SetText(row, col, FormatForDisplay(value));
}

void FlexGrid::SetNumberText(int row, int col, const QString& fieldText)
{
    SetText(row, col, FormatForDisplay(fieldText));
}

QString FlexGrid::Text(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

int FlexGrid::ColumnPixelWidth(int col) const
{
    // A column is the larger of its set width and its widest text plus the padding: with a set
    // width of 60 px and a 90 px text, it becomes 98 px. Columns grow to fit their text and never
    // shrink below their set width.
    int width = TwipsToPixels(ColWidthTwips(col));
    const QFontMetrics metrics = fontMetrics();
    for (int row = 0; row < rowCount(); ++row)
        if (const QTableWidgetItem* it = item(row, col); it && !it->text().isEmpty())
            width = std::max(width, metrics.horizontalAdvance(it->text()) + CellPaddingPx);
    return width;
}

void FlexGrid::ApplyWidths()
{
    for (int col = 0; col < columnCount(); ++col) {
        const int width = ColumnPixelWidth(col);
        setColumnWidth(col, width);
        // The fixed-rows view, when it exists, gets the same widths so its columns stay lined up
        // with the grid's.
        if (fixedRowsView_)
            fixedRowsView_->setColumnWidth(col, width);
    }
}

int FlexGrid::LayoutWidthTwips() const
{
    int sum = 0;
    for (int w : widthsTwips_)
        sum += w;
    // The sum uses the set widths in twips, not the widths after the columns grew to fit their
    // text.
    return sum + (scrollBar_ ? ScrollBarTwips : 0) + widthAdjustTwips_;
}

void FlexGrid::FitAllRows(int widthAdjustTwips, int heightAdjustTwips)
{
    // The widths are reapplied first, so the size below includes columns that grew since their
    // text was set.
    ApplyWidths();
    scrollBar_ = false;
    visibleRows_ = rowCount();
    widthAdjustTwips_ = widthAdjustTwips;
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int width = 2 * frameWidth();
    for (int col = 0; col < columnCount(); ++col)
        width += columnWidth(col);
    const int height = 2 * frameWidth() + RowHeightPx() * rowCount();
    // The adjustments can be negative (the emission table passes -555 twips), but the widget is
    // never made smaller than its frame.
    Resize(QSize(std::max(width + TwipsToPixels(widthAdjustTwips), 2 * frameWidth()),
                 std::max(height + TwipsToPixels(heightAdjustTwips), 2 * frameWidth())));
}

QSize FlexGrid::ScrollingSize(int visibleRows) const
{
    int width = 2 * frameWidth();
    for (int col = 0; col < columnCount(); ++col)
        width += columnWidth(col);
    // The larger of the set scroll-bar width and the style's width is used, so the bar never
    // covers the last column.
    const int bar = std::max(TwipsToPixels(ScrollBarTwips),
                             style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    return {width + bar, 2 * frameWidth() + RowHeightPx() * visibleRows};
}

void FlexGrid::FitVisibleRows(int visibleRows)
{
    ApplyWidths();
    scrollBar_ = true;
    visibleRows_ = std::min(visibleRows, rowCount());
    widthAdjustTwips_ = 0;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Resize(ScrollingSize(visibleRows));
}

void FlexGrid::Resize(QSize size)
{
    // A fixed size comes first, then sizeFitted lets a GridRoom resize itself, then the fixed-rows
    // view is fitted to the new viewport.
    setFixedSize(size);
    emit sizeFitted();
    UpdateFixedRowsView();
    // A grid on a tab page that is not shown: its neighbours move now, not
    // when the page comes up.
    if (QWidget* parent = parentWidget(); parent && parent->layout())
        parent->layout()->activate();
}

void FlexGrid::SetBackColor(const QColor& colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, colour);
    setPalette(pal);
    if (fixedRowsView_)
        fixedRowsView_->setPalette(pal);
}

void FlexGrid::UpdateFixedRowsView()
{
    // Only a grid that scrolls needs its heading rows kept in view.
    const bool needed = fixedRows_ > 0 && scrollBar_;
    // Without fixed rows or a scroll bar, any existing fixed-rows view is only hidden, not
    // deleted.
    if (!needed) {
        if (fixedRowsView_)
            fixedRowsView_->hide();
        return;
    }
    if (!fixedRowsView_) {
        // The view is made the first time it is needed and shares the grid's model, so text set in
        // the grid shows in it at once.
        fixedRowsView_ = new QTableView(this);
        LookLikeGrid(fixedRowsView_);
        fixedRowsView_->setModel(model());
        fixedRowsView_->setFocusPolicy(Qt::NoFocus);
        fixedRowsView_->setFrameShape(QFrame::NoFrame);
        fixedRowsView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        fixedRowsView_->setPalette(palette());
        // Mouse events go straight through this view to the grid below, and mousePressEvent treats
        // a click in the view's strip as a click on a heading.
        fixedRowsView_->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Only horizontal scrolling is passed on to this view; it always shows the top rows.
        connect(horizontalScrollBar(), &QScrollBar::valueChanged,
                fixedRowsView_->horizontalScrollBar(), &QScrollBar::setValue);
    }
    fixedRowsView_->verticalHeader()->setDefaultSectionSize(RowHeightPx());
    for (int col = 0; col < columnCount(); ++col)
        fixedRowsView_->setColumnWidth(col, columnWidth(col));
    const QRect port = viewport()->geometry();
    // The view covers the top of the viewport, one row height for each fixed row.
    fixedRowsView_->setGeometry(port.x(), port.y(), port.width(), RowHeightPx() * fixedRows_);
    fixedRowsView_->scrollToTop();
    fixedRowsView_->show();
    fixedRowsView_->raise();
}

QModelIndex FlexGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex to = QTableWidget::moveCursor(cursorAction, modifiers);
    // The direction of the search follows the move: a target above the current row searches upward
    // first, so moving up past a section row lands on the row above it.
    return InData(to, to.row() < currentIndex().row() ? -1 : +1);
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableWidget::scrollTo(index, hint);
    // A row that came into view under the heading rows is brought down
    // below them.
    if (!HeadingRowsOver() || !index.isValid() || index.row() < fixedRows_)
        return;
    // Because each scroll step is one row, a target hidden under the fixed rows is reached by
    // scrolling up by the difference. With 2 fixed rows, row 10 at the top and the target at row
    // 11, the value drops by 10 + 2 - 11 = 1.
    const int top = rowAt(0);
    if (top >= 0 && index.row() < top + fixedRows_)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (top + fixedRows_ - index.row()));
}

void FlexGrid::focusInEvent(QFocusEvent* event)
{
    QTableWidget::focusInEvent(event);
    // The current cell may have scrolled out of sight since the grid last
    // had the focus.
    if (currentIndex().isValid() && event->reason() != Qt::MouseFocusReason)
        scrollTo(currentIndex());
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const int row = rowAt(at.y());
    const int column = columnAt(at.x());
    // A click counts as a heading click if it falls in the strip of the fixed-rows view, on a
    // heading or section row, or in a heading column.
    const bool heading = (HeadingRowsOver() && at.y() < RowHeightPx() * fixedRows_)
        || (row >= 0 && (row < HeadingRows() || IsSectionRow(row)))
        || (column >= 0 && column < HeadingCols());
    if (heading) {
        // A click on a heading gives the grid the focus and keeps its
        // current cell.
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Tab and Ctrl+Shift+Tab belong to the tab control around the grid.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        // An ignored key event goes on to the parent widgets, which is how these keys reach the
        // tab control around the grid.
        event->ignore();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void FlexGrid::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    // The viewport moves when the grid is resized, so the fixed-rows view is fitted again.
    UpdateFixedRowsView();
}

void FlexGrid::updateGeometries()
{
    QTableWidget::updateGeometries();
    // The view is only moved while it is shown; a hidden view keeps its place until
    // UpdateFixedRowsView shows it again.
    if (fixedRowsView_ && fixedRowsView_->isVisible()) {
        const QRect port = viewport()->geometry();
        fixedRowsView_->setGeometry(port.x(), port.y(), port.width(), RowHeightPx() * fixedRows_);
    }
}

GridRoom::GridRoom(FlexGrid* grid, int visibleRows, QWidget* parent)
    : QWidget(parent)
    , grid_(grid)
    , visibleRows_(visibleRows)
{
    // The grid is moved into this widget at its top-left corner, and every later fit of the grid
    // resizes this widget through sizeFitted.
    grid_->setParent(this);
    grid_->move(0, 0);
    connect(grid_, &FlexGrid::sizeFitted, this, &GridRoom::Update);
    Update();
}

void GridRoom::Update()
{
    // This widget is never smaller than the grid would be if it scrolled visibleRows_ rows, even
    // while the grid shows all its rows without a scroll bar.
    setFixedSize(grid_->size().expandedTo(grid_->ScrollingSize(visibleRows_)));
    if (QWidget* page = parentWidget(); page && page->layout())
        page->layout()->activate();
}

}  // namespace dwello
