// Building blocks shared by the house dialog and its confirmation dialog:
// labels, frames and buttons placed in twips, the unit characters, and the
// tab pages' offset under the tab strip.
#pragma once

#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace dwello::house {

// Controls on a tab stand this far higher than their place on the tab
// control: the page begins under the tab strip.
inline constexpr double TabStripTwips = 360;

QString SuperscriptTwo();
QString SuperscriptThree();
QString DegreeSign();

QLabel* MakeLabel(QWidget* parent, const QString& caption, double left, double top,
                  double width, double height = 255, bool wrap = false);
QGroupBox* MakeFrame(QWidget* parent, const QString& caption, double left, double top,
                     double width, double height);
// The frame's children take the normal font again (the frame's is bold).
void NormalFont(QWidget* frame);
QPushButton* MakeButton(QWidget* parent, const QString& caption, double left, double top,
                        double width, bool bold);
// Shrinks every label's font under `root` until its caption fits.
void FitLabels(QWidget* root);
// A new title band (MakeTitleBandLabel) across the top of a dialog.
QLabel* NewTitleBand(QWidget* parent, const QString& caption, double width);

}  // namespace dwello::house
