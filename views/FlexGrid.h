// The one grid of the parameter, condition and result views: a read-only
// table whose headings are ordinary cells, laid out the way the view windows
// describe their tables.
//
//  - Shape(rows, cols) empties the grid and gives it its rows and columns;
//    column widths are given in twips (15 twips to the pixel) and alignments
//    per column; SetFixed(rows, cols) makes the first rows / columns fixed.
//  - Fixed cells are shaded like a heading. Fixed rows stay in view while the
//    other rows scroll (only vertical scrolling ever happens: a grid is always
//    as wide as its columns). Fixed columns are only shaded.
//  - Every number goes through FormatForDisplay: SetNumber for a value of the
//    state, SetNumberText for a field of a temporary result file; SetText
//    writes a label as it stands.
//  - Sizing, called once the cells are written: FitAllRows() makes the grid
//    exactly as tall as its rows and as wide as its columns, without scroll
//    bars; FitVisibleRows(n) shows n rows with a vertical scroll bar and
//    widens the grid for it. A column never comes out narrower than its
//    width in twips, but widens when a text of the column would be clipped in
//    the current font. ScrollingSize(n) tells the size FitVisibleRows(n)
//    would give with the columns as they are.
//  - Keys: the arrow keys move from cell to cell; Tab and Shift+Tab leave the
//    grid for the window's next or previous control, and Ctrl+Tab reaches
//    the tab control that holds the grid.
//  - Headings: the fixed rows and columns are headings; SetHeadings(rows,
//    cols) names the first rows and columns that hold headings without being
//    fixed (they scroll with the values), and SetSectionHeading(row) a row
//    inside the table that titles the rows below it.
//  - The current cell, drawn with its focus frame while the grid has the
//    focus, is a data cell (no heading) wherever the grid has one: it starts
//    on the first data cell each time the grid is shaped, no key moves it
//    onto a heading (the keys pass over a section's title row), and a click
//    on a heading leaves it where it is. It is always in view, never under
//    the heading rows that stay over a scrolling grid. A grid of headings
//    alone has its first cell for current cell.
//  - A GridRoom holds a grid on a page and keeps the room the grid takes
//    when it scrolls, so that a grid that gets its scroll bar never makes
//    the page (and its window) grow.
//  - Column alignment "general" (the default) puts numbers to the right and
//    texts to the left; any other alignment applies to every cell of the
//    column. Every cell is vertically centred.
//
// The grid remembers the widths in twips and the total width in twips it
// would have at exactly those widths (LayoutWidthTwips), so the layout can be
// checked without depending on the font.
#pragma once

#include <QColor>
#include <QString>
#include <QTableWidget>

#include <algorithm>
#include <initializer_list>
#include <vector>

class QTableView;

namespace dwello {

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    // MSFlexGrid-style column alignments.
    enum class Align {
        General,      // numbers right, texts left
        Left,
        Centre,       // horizontally and vertically in the middle
        Right,
    };

    explicit FlexGrid(QWidget* parent = nullptr);

    // Clears every cell and sets the shape; widths return to the default
    // (DefaultColWidthTwips), alignments to General, no fixed rows or columns
    // and no headings.
    void Shape(int rows, int cols);
    static constexpr int DefaultColWidthTwips = 960;

    void SetColWidthTwips(int col, int twips);
    // Widths of columns 0, 1, 2, ... in turn.
    void SetColWidthsTwips(std::initializer_list<int> twips);
    int ColWidthTwips(int col) const;

    void SetColAlignment(int col, Align align);
    void SetColAlignment(int firstCol, int lastCol, Align align);
    Align ColAlignment(int col) const;

    void SetFixed(int rows, int cols);
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }

    // The first `rows` rows and `cols` columns hold headings, fixed or not;
    // the fixed ones are headings in any case.
    void SetHeadings(int rows, int cols);
    int HeadingRows() const { return std::max(headingRows_, fixedRows_); }
    int HeadingCols() const { return std::max(headingCols_, fixedCols_); }
    // `row` titles a section of the rows below it.
    void SetSectionHeading(int row);
    // Whether the cell is a heading: in the heading rows or columns, or in a
    // section's title row.
    bool IsHeading(int row, int col) const;

    void SetText(int row, int col, const QString& text);
    void SetNumber(int row, int col, double value);
    void SetNumberText(int row, int col, const QString& fieldText);
    // The cell's text; empty for a cell never written or outside the grid.
    QString Text(int row, int col) const;

    // Size the grid to show every row, no scroll bars. The adjustments (twips)
    // trim or pad the outer size the way some tables ask for.
    void FitAllRows(int widthAdjustTwips = 0, int heightAdjustTwips = 0);
    // Size the grid to show `visibleRows` rows and a vertical scroll bar,
    // widened by ScrollBarTwips.
    void FitVisibleRows(int visibleRows);
    static constexpr int ScrollBarTwips = 300;
    // The size FitVisibleRows(visibleRows) gives the grid as it is shaped now.
    QSize ScrollingSize(int visibleRows) const;

    // Rows the grid shows at once (every row after FitAllRows).
    int VisibleRows() const { return visibleRows_; }
    bool HasScrollBar() const { return scrollBar_; }
    // Sum of the widths in twips (with the scroll bar's allowance and the
    // width adjustment): the width the grid has when nothing is widened.
    int LayoutWidthTwips() const;

    // Back colour of the non-fixed cells.
    void SetBackColor(const QColor& colour);

    // The grids' font size in points.
    static constexpr double GridPointSize = 8;

    // Height of one row in pixels.
    int RowHeightPx() const;

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    // FitAllRows or FitVisibleRows has given the grid its size.
    void sizeFitted();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    void ApplyCellLook(QTableWidgetItem* item, int row, int col) const;
    QTableWidgetItem* CellItem(int row, int col);
    int ColumnPixelWidth(int col) const;
    void ApplyWidths();
    void Resize(QSize size);
    void UpdateFixedRowsView();
    // Heading rows drawn over the top of the scrolling rows.
    bool HeadingRowsOver() const { return fixedRows_ > 0 && scrollBar_; }
    // The data cell nearest to `index`, looked for from its row on in the
    // direction `step` (+1 down, -1 up) past section titles; `index` itself
    // in a grid without data cells.
    QModelIndex InData(const QModelIndex& index, int step) const;
    bool IsSectionRow(int row) const;
    void StartOnFirstDataCell();

    std::vector<int> widthsTwips_;
    std::vector<Align> aligns_;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    int headingRows_ = 0;
    int headingCols_ = 0;
    std::vector<int> sectionRows_;
    int visibleRows_ = 0;
    bool scrollBar_ = false;
    int widthAdjustTwips_ = 0;
    QColor fixedColour_;
    QTableView* fixedRowsView_ = nullptr;
};

// The place of one grid on a page: the grid at its top left, and as much
// room as the grid needs at its largest, showing every row or `visibleRows`
// rows and a scroll bar, whichever is larger.
class GridRoom : public QWidget {
    Q_OBJECT
public:
    GridRoom(FlexGrid* grid, int visibleRows, QWidget* parent = nullptr);

private:
    void Update();

    FlexGrid* grid_;
    int visibleRows_;
};

}  // namespace dwello
