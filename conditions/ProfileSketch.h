// Draws a SourceProfile in a source frame: the sunken picture with its red
// segments and the ticks to its left and below it. The widget covers the
// frame from the ticks' left edge to the picture's right edge and from the
// picture's top to the t1 and t2 ticks' bottom; the tick labels are labels
// of their own, laid over it by the dialog.
#pragma once

#include "conditions/SourceProfile.h"

#include <QWidget>

namespace dwello {

class ProfileSketch : public QWidget {
    Q_OBJECT
public:
    // The frame rectangle the widget covers, twips.
    static constexpr int Left = 240;
    static constexpr int Top = ProfileGeometry::PictureTop;
    static constexpr int Right = ProfileGeometry::PictureLeft + ProfileGeometry::PictureWidth;
    static constexpr int Bottom = 2055;  // just below the t1 and t2 ticks

    explicit ProfileSketch(QWidget* frame);

    const SourceProfile& Profile() const { return profile_; }
    void SetProfile(const SourceProfile& profile);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SourceProfile profile_ = SourceProfile::LaidOut();
};

}  // namespace dwello
