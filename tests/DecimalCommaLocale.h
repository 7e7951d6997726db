// Runs a test as on a German desktop, where numbers are written 0,25: the C
// library's locale is de_DE.UTF-8 (as QApplication sets it from such a
// desktop's environment) and, where Qt is linked, so is Qt's default locale.
//
//     DecimalCommaLocale german;
//     ASSERT_TRUE(german.Active()) << german.Error();
//
// A machine without that locale fails the test with the reason; it never
// passes for lack of it (.ci/install-deps.sh makes the locale). Leaving the
// scope restores both locales.
#pragma once

#include <clocale>
#include <cstring>
#include <string>

#ifdef QT_CORE_LIB
#include <QLocale>
#endif

namespace dwello::testing {

inline constexpr const char* DecimalCommaLocaleName = "de_DE.UTF-8";

class DecimalCommaLocale {
public:
    DecimalCommaLocale()
    {
        if (const char* current = std::setlocale(LC_ALL, nullptr))
            previous_ = current;
        if (!std::setlocale(LC_ALL, DecimalCommaLocaleName)) {
            error_ = std::string("The locale ") + DecimalCommaLocaleName
                     + " is not installed on this machine, so the test cannot run in a decimal-comma locale; "
                       "./.ci/install-deps.sh installs it.";
            return;
        }
        if (std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
            error_ = std::string("The locale ") + DecimalCommaLocaleName + " does not write a decimal comma.";
            Restore();
            return;
        }
#ifdef QT_CORE_LIB
        previousQt_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        restoreQt_ = true;
#endif
    }
    ~DecimalCommaLocale() { Restore(); }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    bool Active() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

private:
    void Restore()
    {
        std::setlocale(LC_ALL, previous_.c_str());
#ifdef QT_CORE_LIB
        if (restoreQt_)
            QLocale::setDefault(previousQt_);
        restoreQt_ = false;
#endif
    }

    std::string previous_ = "C";
    std::string error_;
#ifdef QT_CORE_LIB
    QLocale previousQt_;
    bool restoreQt_ = false;
#endif
};

}  // namespace dwello::testing
