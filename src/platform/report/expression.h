#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace tovalin {

class PageValues;

/// What a layout object prints, or when. The language is closed: it reads values and can run nothing.
///
///     startyear                          a value of the print job
///     jan[12]                            an element of an array, counted from 1
///     cwallimages.wl_caption             a field of a row
///     "Notes"   1                        a text ("" stands for a quote inside it); a whole number
///     exists(cwallimages.wl_img1)        whether the picture of that name would print
///     pickedmonth + " " + startyear      texts joined
///     a = b     a <> b                   texts compared exactly
///     not a     a and b     a or b       binding ever more loosely; parentheses group
///
/// Names and keywords ignore letter case. A value's text has no blanks around it. False, zero and a blank
/// text are false; everything else is true.
class Expression
{
public:
    static constexpr int longest = 254;

    /// Throws an Error that quotes a malformed `source`.
    explicit Expression(const QString &source);

    // Reading a value that the page does not have is an Error.
    QString text(const PageValues &values) const;
    bool isTrue(const PageValues &values) const;

private:
    std::function<QVariant(const PageValues &)> m_evaluate;
};

/// The one wording for "May 2027", so that a restyling rule can recognise it.
inline const QString monthAndYearExpression = R"(pickedmonth + " " + startyear)";

} // namespace tovalin
