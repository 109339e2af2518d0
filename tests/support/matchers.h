#pragma once

#include "platform/core/error.h"

#include <QString>

#include <gmock/gmock.h>

#include <ostream>

// GoogleTest, taught about Qt's strings and Tovalin's errors. Tests include this in place of gtest.h.

QT_BEGIN_NAMESPACE

inline std::ostream &operator<<(std::ostream &stream, const QString &text)
{
    return stream << text.toStdString();
}

inline void PrintTo(const QString &text, std::ostream *stream)
{
    *stream << '"' << text << '"';
}

QT_END_NAMESPACE

namespace tovalin::test {

MATCHER_P(HasText, part, "")
{
    return QString(arg).contains(part);
}

/// `EXPECT_THAT([&] { load(path); }, FailsNaming(path))`
inline auto FailsNaming(const QString &part)
{
    return testing::ThrowsMessage<Error>(testing::HasSubstr(part.toStdString()));
}

} // namespace tovalin::test
