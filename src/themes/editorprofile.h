#pragma once

#include "common/data/product.h"
#include "common/data/rows/page.h"
#include "common/data/rows/theme.h"

#include <QList>
#include <QSize>

namespace tovalin {

class LayoutTable;
class SamplePainter;

/// How one product's theme editor differs from the others. A row's `name` begins its controls' object names.
struct ThemeEditorProfile {
    /// A shape that is drawn in a colour, or not at all.
    struct Shape {
        QString name;
        QString heading;
        bool Theme::*isShown;
        QColor Theme::*color;
    };

    struct Text {
        QString name;
        QString heading;
        TextStyle Theme::*style;
    };

    struct Question {
        QString name;
        QString text;
        bool Theme::*answer;
    };

    /// Several of these become tabs.
    struct TextPage {
        QString caption;
        QList<Text> texts;
        QList<Question> questions;
    };

    /// One piece of paper of the sample.
    struct Sample {
        QSize size;
        void (*draw)(SamplePainter &);
    };

    static ThemeEditorProfile of(ProductId product);

    /// The sample that is like the page: one that stands upright for a page whose layout does.
    const QList<Sample> &samplesFor(const Page &page) const;

    QString objectName;
    QString title = "Edit Theme";
    QString themeHeading;
    QString backgroundHeading;
    QList<Shape> shapes;
    QString textHeading;
    QList<TextPage> textPages;
    QList<Sample> samples;
    /// The product's layouts, and samples for those that stand upright; else `samples` serve every page.
    const LayoutTable *layouts = nullptr;
    QList<Sample> uprightSamples;
    bool stepsThroughThemes = false;
    bool canBeMaximized = false;
};

} // namespace tovalin
