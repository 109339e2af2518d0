/*
 * Builds the controls for a theme from the lists in a ThemeEditorProfile. Data runs in a circle: a
 * control's action asks EditedTheme for a change, EditedTheme signals changed(), and the functions
 * registered with follow() write the new values into the controls. The controls listen to signals
 * that Qt sends for the user's actions and not for changes made by code, which keeps the circle
 * from running on. The make functions create a control together with both of its directions, so a
 * new kind of row needs no bookkeeping elsewhere. Controls are empty until the first changed()
 * after construction.
 */
#include "themes/themeform.h"

#include "common/controls/basecontrols.h"
#include "common/controls/picturecontrols.h"
#include "common/controls/printabletyping.h"
#include "common/data/lengths.h"
#include "common/designer/pages/toolpage.h"
#include "common/designer/tools/toolbuttons.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/arranging.h"
#include "platform/desktop/look.h"
#include "themes/editedtheme.h"
#include "themes/swatch.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace tovalin {

namespace {

constexpr QColor missingName(255, 255, 128);
constexpr QSize helpSize(22, 22);
// Shared by the option buttons and by the gap in makeShapeRow(), so that the columns stay in line
// when it changes.
constexpr int optionWidth = 66;
constexpr int textHeadingWidth = 130;
constexpr int sizeBoxWidth = 36;
constexpr int faceBoxWidth = 124;

const Message backgroundHelp{
    "Calendar Border Size",
    "We recommend using landscape style photos and for optimal results use 100dpi 1100x850 pixels"};
const Message primaryColorHelp{
    "Primary Color",
    "The primary color indicates which color you see the most within the theme.  This is helpful "
    "because if you added a photo that had a lot of red in it - you would probably want a redish "
    "theme - therefore you can select red and see all the redish themes"};

QFrame *card()
{
    return setRole(new QFrame, Role::Card);
}

} // namespace

ThemeForm::ThemeForm(EditedTheme &edited, const ThemeEditorProfile &profile, QWidget *parent)
    : QWidget(parent)
    , m_edited(edited)
{
    QVBoxLayout *column = flushColumn(this);
    column->setSpacing(2 * toolSpacing);
    column->addWidget(pageHeading(profile.themeHeading));
    column->addWidget(makeIdentity());
    column->addWidget(makeShapes(profile));
    column->addWidget(pageHeading(profile.textHeading));
    column->addWidget(makeTexts(profile.textPages), 1);
    // Has to follow makeIdentity(), which creates the name box. Focus given to the form then lands
    // there, as the editor relies on when it opens.
    setFocusProxy(m_name);
}

void ThemeForm::pointAtName()
{
    // Changes a copy of the box's own palette, so that its other colours stay as they are.
    QPalette colors = m_name->palette();
    colors.setColor(QPalette::Base, missingName);
    m_name->setPalette(colors);
    m_name->setFocus();
}

ThemeForm::Choice ThemeForm::yesOrNo(const QStringList &captions, bool Theme::*isYes)
{
    // The first caption stands for true. With "Color" and "None", a click on "None" arrives as
    // option 1 and stores false; reading false gives 1 again.
    return {captions, [isYes](const Theme &theme) { return theme.*isYes ? 0 : 1; },
            [isYes](Theme &theme, int option) { theme.*isYes = option == 0; }};
}

QWidget *ThemeForm::makeIdentity()
{
    m_name = new QLineEdit;
    m_name->setObjectName("themeName");
    new LimitedTyping(*m_name, maxLength::themeName);
    // textEdited is sent for typing but not for setText(), so filling the box below does not store
    // the name again.
    onAction(m_name, &QLineEdit::textEdited, this,
             [this](const QString &name) { m_edited.change([&](Theme &theme) { theme.name = name; }); });
    // While the user types "Red Sky", the moment after "Red " brings back "Red". Trimmed, the two
    // are equal, so the box keeps its blank and its cursor.
    follow([this](const Theme &theme) {
        // The table drops outer blanks, which must not vanish from under the user's fingers.
        if (m_name->text().trimmed() != theme.name.trimmed())
            m_name->setText(theme.name);
    });

    auto *lists = new QHBoxLayout;
    lists->addWidget(makeList("category", "Category", Theme::categories(), &Theme::category), 1);
    lists->addWidget(new QLabel("Primary Color:"));
    lists->addWidget(makeList("primaryColor", "Primary color", Theme::primaryColors(), &Theme::primaryColor));
    lists->addWidget(makeHelp("primaryColorHelp", "images\\help.bmp", primaryColorHelp));

    QFrame *identity = card();
    auto *form = new QFormLayout(identity);
    form->addRow("Theme:", m_name);
    form->addRow("Category:", lists);
    return identity;
}

QWidget *ThemeForm::makeShapes(const ThemeEditorProfile &profile)
{
    QFrame *shapes = card();
    auto *form = new QFormLayout(shapes);
    form->setHorizontalSpacing(4 * toolSpacing);
    // The background has its own kind of row because it offers a picture besides a colour; the
    // profile's shapes follow it in their given order.
    form->addRow(profile.backgroundHeading, makeBackgroundRow(profile.backgroundHeading));
    for (const auto &shape : profile.shapes)
        form->addRow(shape.heading, makeShapeRow(shape));
    return shapes;
}

QWidget *ThemeForm::makeTexts(const QList<ThemeEditorProfile::TextPage> &pages)
{
    // A single page stands in a plain card and its caption is not shown. Otherwise each page
    // becomes a tab, labelled with its caption.
    if (pages.size() == 1) {
        QFrame *texts = card();
        fillTextPage(texts, pages.first());
        return texts;
    }
    auto *tabs = new QTabWidget;
    for (const auto &page : pages) {
        auto *widget = new QWidget;
        fillTextPage(widget, page);
        tabs->addTab(widget, page.caption);
    }
    return tabs;
}

void ThemeForm::fillTextPage(QWidget *widget, const ThemeEditorProfile::TextPage &page)
{
    auto *column = new QVBoxLayout(widget);
    for (const auto &text : page.texts)
        column->addLayout(makeTextRow(text));
    for (const auto &question : page.questions) {
        QHBoxLayout *row = makeOptions(question.name, yesOrNo({"Yes", "No"}, question.answer));
        // The label goes in front once makeOptions() is done. Put into the row earlier, it would
        // shift the option numbers, which are taken from the number of widgets in the row.
        row->insertWidget(0, new QLabel(question.text), 1);
        column->addSpacing(2 * toolSpacing);
        column->addLayout(row);
    }
    // Takes up the spare height, so that the rows stay together at the top.
    column->addStretch();
}

QLayout *ThemeForm::makeBackgroundRow(const QString &heading)
{
    // The option's number is cast straight to Theme::Background and back, so the captions must
    // stand in the order of that enum's values.
    QHBoxLayout *row = makeOptions(
        "background", {{"Color", "Image", "None"},
                       [](const Theme &theme) { return int(theme.background); },
                       [](Theme &theme, int kind) { theme.background = Theme::Background(kind); }});
    QWidget *swatch = makeSwatch("background", heading, &Theme::backgroundColor);
    QPushButton *select = pushButton("selectImage", "Select Image");
    onAction(select, &QPushButton::clicked, this, [this] { m_edited.pickBackgroundPicture(); });
    // At most one of the two is visible, and with "None" neither is.
    follow([=](const Theme &theme) {
        swatch->setVisible(theme.background == Theme::Background::Color);
        select->setVisible(theme.background == Theme::Background::Picture);
    });

    // The two take turns in one place, which keeps the button's size.
    keepPlaceWhenHidden(select);
    auto *place = new QGridLayout;
    // Both widgets go into the same cell of the grid, which is what lets one replace the other
    // without moving the rest of the row.
    place->addWidget(swatch, 0, 0, Qt::AlignLeft);
    place->addWidget(select, 0, 0);
    row->addLayout(place);
    row->addStretch();
    row->addWidget(makeHelp("backgroundHelp", "images\\help.jpg", backgroundHelp));
    return row;
}

QLayout *ThemeForm::makeShapeRow(const ThemeEditorProfile::Shape &shape)
{
    QHBoxLayout *row = makeOptions(shape.name, yesOrNo({"Color", "None"}, shape.isShown));
    QWidget *swatch = makeSwatch(shape.name, shape.heading, shape.color);
    // Without this the row would close up, and the layout would shift whenever the shape is
    // switched off.
    keepPlaceWhenHidden(swatch);
    follow([swatch, isShown = shape.isShown](const Theme &theme) { swatch->setVisible(theme.*isShown); });

    // A shape has two options where the background has three, so the gap stands for the missing
    // button and the space beside it.
    row->addSpacing(optionWidth + toolSpacing); // in line with the background's swatch
    row->addWidget(swatch);
    row->addStretch();
    return row;
}

QLayout *ThemeForm::makeTextRow(const ThemeEditorProfile::Text &text)
{
    auto *heading = new QLabel(text.heading);
    heading->setWordWrap(true);
    heading->setFixedWidth(textHeadingWidth);

    // Size and face are just displayed here; they change by way of "Edit Font" and come back
    // through follow().
    QLineEdit *size = readOnlyBox(text.name + "Size", {});
    size->setFixedWidth(sizeBoxWidth);
    size->setAlignment(Qt::AlignCenter);
    QLineEdit *face = readOnlyBox(text.name + "Face", {});
    face->setMinimumWidth(faceBoxWidth);
    follow([size, face, style = text.style](const Theme &theme) {
        size->setText(QString::number((theme.*style).size));
        face->setText((theme.*style).face);
        // setText() leaves the cursor at the end, which would scroll a long name out of view at
        // its start.
        face->setCursorPosition(0);
        face->setToolTip((theme.*style).face); // a long name does not fit the box
    });

    QPushButton *edit = pushButton(text.name + "Font", "Edit Font");
    edit->setAccessibleDescription(text.heading.trimmed());
    onAction(edit, &QPushButton::clicked, this, [this, style = text.style] { m_edited.pickFont(style); });

    auto *row = new QHBoxLayout;
    // The text's style pointer turns into a ThemeColor on its way into makeSwatch(), so the swatch
    // reads and changes the colour within that style.
    for (QWidget *widget :
         QList<QWidget *>{heading, new QLabel("Color:"), makeSwatch(text.name, text.heading, text.style),
                          new QLabel("Size:"), size, face, edit})
        row->addWidget(widget);
    return row;
}

QHBoxLayout *ThemeForm::makeOptions(const QString &name, const Choice &choice)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(toolSpacing);
    auto *group = new QButtonGroup(this);
    for (const QString &caption : choice.captions) {
        auto *option = new QRadioButton(caption);
        // Name and caption together tell the buttons apart: the grid's are "gridColor" and
        // "gridNone". A changed caption therefore changes the object name too.
        option->setObjectName(name + caption);
        option->setFixedWidth(optionWidth);
        // The count is read before the button joins the row, so the numbers are 0, 1, 2 in the
        // order of the captions.
        group->addButton(option, row->count());
        row->addWidget(option);
    }
    // The write function is copied into the handler, because the choice passed in may be a
    // temporary that is gone by the time of a click.
    onAction(group, &QButtonGroup::idClicked, this, [this, write = choice.write](int option) {
        m_edited.change([&](Theme &theme) { write(theme, option); });
    });
    // The read function must return the number of one of the captions, since the group has no
    // button for any other. setChecked() does not send idClicked, so nothing is stored here.
    follow([group, read = choice.read](const Theme &theme) { group->button(read(theme))->setChecked(true); });
    return row;
}

QWidget *ThemeForm::makeList(const QString &name, const QString &spokenName, const QStringList &entries,
                             QString Theme::*field)
{
    auto *list = new QComboBox;
    list->setObjectName(name);
    list->setAccessibleName(spokenName);
    list->addItems(entries);
    list->setMaxVisibleItems(list->count());
    // textActivated reports a choice by the user, and not the setCurrentIndex() below.
    onAction(list, &QComboBox::textActivated, this, [this, field](const QString &entry) {
        m_edited.change([&](Theme &theme) { theme.*field = entry; });
    });
    // If the theme holds an entry that is not in the list, findText() gives -1 and the box shows
    // no selection; the theme keeps its value.
    follow([list, field](const Theme &theme) { list->setCurrentIndex(list->findText(theme.*field)); });
    return list;
}

QWidget *ThemeForm::makeSwatch(const QString &name, const QString &heading, ThemeColor color)
{
    auto *swatch = new Swatch;
    swatch->setObjectName(name + "Swatch");
    swatch->setAccessibleName("Color of " + heading.trimmed());
    // Nothing is painted here after the click; the new colour arrives through the follower below.
    onAction(swatch, &Swatch::clicked, this, [this, color] { m_edited.pickColor(color); });
    follow([swatch, color](const Theme &theme) { swatch->setColor(color.in(theme)); });
    return swatch;
}

QWidget *ThemeForm::makeHelp(const QString &name, const QString &picture, const Message &message)
{
    auto *help = new PictureButton(stockPicture(m_edited.installation(), picture), "Help: " + message.title);
    help->setObjectName(name);
    help->setFixedSize(helpSize);
    // The handler keeps its own copy of the message, so it does not depend on the argument's
    // lifetime.
    onAction(help, &PictureButton::clicked, this, [this, message] { desktop().showMessage(this, message); });
    return help;
}

void ThemeForm::follow(const std::function<void(const Theme &)> &show)
{
    // The function is not run now, but at each later signal. With the form as context, the
    // connection ends when the form is destroyed, so the widgets captured by the functions are not
    // touched after that.
    connect(&m_edited, &EditedTheme::changed, this, show);
}

} // namespace tovalin
