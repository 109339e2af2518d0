#pragma once

#include "common/data/product.h"
#include "common/data/rows/theme.h"

#include <QList>
#include <QSize>

namespace tovalin {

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

    QString objectName;
    QString title = "Edit Theme";
    QString themeHeading;
    QString backgroundHeading;
    QList<Shape> shapes;
    QString textHeading;
    QList<TextPage> textPages;
    QList<Sample> samples;
    bool stepsThroughThemes = false;
    bool canBeMaximized = false;
};

} // namespace tovalin
