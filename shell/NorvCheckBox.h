// The program's own check box: a 13 x 13 pixel box drawn pixel by pixel, a
// tick when Value is 1, an optional caption and a focus rectangle (around
// the caption, or round the whole surface of a box without one). A user's
// click on an enabled box, or Space while it has the focus, flips Value and
// raises Click after the repaint; setting Value from code repaints and
// raises nothing.
//
// The dialogs' instances are 255 x 255 twips with BackColor &HFFFFFF and no
// caption:
//     auto* box = new NorvCheckBox(parent);
//     box->setBackColor(0xFFFFFF);
//     PlaceTwips(box, left, top, 255, 255);
#pragma once

#include <QVariantMap>
#include <QWidget>

#include <cstdint>

namespace dwello {

class NorvCheckBox : public QWidget {
    Q_OBJECT
public:
    // A new instance holds the defaults of stored settings without any key
    // (ReadProperties of an empty map): Appearance 1, BackColor &HC0C0C0, no
    // caption, enabled, ForeColor 0, Value 0.
    explicit NorvCheckBox(QWidget* parent = nullptr);

    // 0 flat, 1 three-dimensional, any other value draws no box. Values
    // outside 0..255 throw std::out_of_range and keep the old value.
    int Appearance() const { return appearance_; }
    void setAppearance(int appearance);

    // Colours as &HBBGGRR.
    std::uint32_t BackColor() const { return backColor_; }
    void setBackColor(std::uint32_t bgr);
    std::uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(std::uint32_t bgr);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);

    bool Enabled() const { return isEnabled(); }
    void setEnabledProperty(bool enabled);

    QFont Font() const { return font(); }
    void setFontProperty(const QFont& font);

    // 0 clear, 1 ticked; other values are kept and drawn clear. Values outside
    // 0..255 throw std::out_of_range and keep the old value. Never raises Click.
    int Value() const { return value_; }
    void setValue(int value);

    // Stored settings: a property equal to its default is not written; a
    // missing key reads as its default.
    void WriteProperties(QVariantMap& settings) const;
    void ReadProperties(const QVariantMap& settings);
    // First placement on a container: the defaults, the caption being the
    // instance's own name.
    void InitProperties();

    QSize sizeHint() const override { return {17, 17}; }

signals:
    // Raised only by a user's click (or Space) on an enabled box, after
    // Value changed and the box was repainted.
    void Click();
    // The container is told that a property changed (every let from code).
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Changed(const QString& name);
    // A user's click: flips Value, repaints, raises Click.
    void UserClick();

    std::uint8_t appearance_ = 1;
    std::uint32_t backColor_ = 0xC0C0C0;
    QString caption_;
    bool hasFocus_ = false;
    std::uint32_t foreColor_ = 0;
    std::uint8_t value_ = 0;
};

}  // namespace dwello
