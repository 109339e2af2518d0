/*
 * Runs the theme editor as a modal dialog that puts sample pages beside the form. Form and samples
 * both work on one EditedTheme: they ask it for changes and redraw when it signals changed(), so
 * neither needs to know the other. The profile of the session's product decides which parts
 * appear. "Close" and the step buttons first check the theme's name and keep the user on the theme
 * if it is refused, while Escape and the close box get out regardless.
 */
#include "themes/themeeditors.h"

#include "common/controls/basecontrols.h"
#include "common/designer/canvas/stage.h"
#include "common/designer/pagesession.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/look.h"
#include "themes/editedtheme.h"
#include "themes/sample/samplepaper.h"
#include "themes/themeform.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace tovalin {

namespace {

/// The frame of all four editors: the sample beside the controls, and the way out.
class ThemeEditor : public QDialog
{
public:
    ThemeEditor(const PageSession &session, const ThemeEdit &edit, QWidget *parent);

    ThemeId shownTheme() const { return m_edited.id(); }

private:
    QWidget *makeSample();
    QLayout *makeButtons();
    QWidget *makeStep(const QString &name, const QString &caption, const QString &tip,
                      void (EditedTheme::*step)());
    void finish();
    bool refuses(const QString &refusal);
    void reject() override;

    // Members are initialized in this order, and it matters: the sample source keeps a reference
    // to the edited theme, and the form is built from both the theme and the profile.
    const ThemeEditorProfile m_profile;
    EditedTheme m_edited;
    SampleSource m_sample;
    ThemeForm *m_form;
};

ThemeEditor::ThemeEditor(const PageSession &session, const ThemeEdit &edit, QWidget *parent)
    : QDialog(parent)
    , m_profile(ThemeEditorProfile::of(session.product().id))
    , m_edited(session.installation(), edit, this)
    , m_sample{.edited = m_edited, .page = session.page()}
    , m_form(new ThemeForm(m_edited, m_profile, this))
{
    setUpDialog(*this, m_profile.objectName, m_profile.title);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, m_profile.canBeMaximized);

    // Connected before the samples are made. Qt calls slots in the order of their connection, so
    // the source already holds the new theme when a SamplePaper hears of the change.
    connect(&m_edited, &EditedTheme::changed, this, [this](const Theme &theme) { m_sample.theme = theme; });
    if (edit.editImprint) {
        // The page in the sample source is a copy, so it has to be fetched again once the imprint
        // has been edited, and then shown. The session is held by reference and must outlive the
        // dialog.
        m_sample.editImprint = [this, &session, editImprint = edit.editImprint] {
            editImprint(this);
            m_sample.page = session.page();
            m_edited.refresh();
        };
    }

    auto *controls = new QVBoxLayout;
    controls->addWidget(m_form, 1);
    controls->addLayout(makeButtons());
    auto *columns = new QHBoxLayout(this);
    columns->addWidget(makeSample(), 1);
    columns->addLayout(controls);

    // Comes after all the connections, since the form's controls and the sample's theme get their
    // first values from changed().
    m_edited.refresh();
    m_form->setFocus();
}

QWidget *ThemeEditor::makeSample()
{
    auto *stage = new Stage;
    // The samples are chosen once, by the page's layout when the editor opens. Each paper keeps a
    // reference to m_sample, so they share one theme, page and set of pictures.
    for (const auto &sample : m_profile.samplesFor(m_sample.page))
        stage->add(new SamplePaper(sample, m_sample));
    return stage;
}

QLayout *ThemeEditor::makeButtons()
{
    auto *row = new QHBoxLayout;
    if (m_profile.stepsThroughThemes) {
        row->addWidget(makeStep("previousTheme", "<", "Previous theme", &EditedTheme::stepBack));
        row->addWidget(makeStep("nextTheme", ">", "Next theme", &EditedTheme::stepForward));
    }
    QPushButton *close = setRole(pushButton("close", "Close"), Role::Primary);
    onAction(close, &QPushButton::clicked, this, &ThemeEditor::finish);
    row->addStretch();
    row->addWidget(close);
    return row;
}

QWidget *ThemeEditor::makeStep(const QString &name, const QString &caption, const QString &tip,
                               void (EditedTheme::*step)())
{
    QPushButton *button = pushButton(name, caption);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    onAction(button, &QPushButton::clicked, this, [this, step] {
        // Leaving a theme by a step is refused if its name is taken; the editor then stays on that
        // theme.
        if (!refuses(m_edited.takenNameRefusal()))
            (m_edited.*step)();
    });
    return button;
}

/// Unlike the close box, "Close" insists on a name, and one that no other theme holds.
void ThemeEditor::finish()
{
    // A refusal leaves the dialog open, with the focus in the name box.
    if (refuses(m_edited.nameRefusal()))
        return;
    // Without a picture of its own the theme still works, with the user's file.
    guarded(this, [this] { m_edited.adoptBackgroundPicture(); });
    accept();
}

bool ThemeEditor::refuses(const QString &refusal)
{
    // An empty text means that there is nothing to object to.
    if (refusal.isEmpty())
        return false;
    desktop().showMessage(this, {"Theme Name", refusal});
    m_form->pointAtName();
    return true;
}

/// The close box and Escape end the editor whatever its name, but leave behind no theme that could not be
/// found by its name.
void ThemeEditor::reject()
{
    // "Close" ends in accept(), which does not pass through here, so a name is given back just
    // when the editor is dismissed.
    guarded(this, [this] { m_edited.giveBackTakenName(); });
    QDialog::reject();
}

} // namespace

ThemeId runThemeEditor(QWidget *designer, const PageSession &session, const ThemeEdit &edit)
{
    ThemeEditor editor(session, edit, designer);
    // The result of exec() is of no interest, as changes are not held back until the dialog is
    // accepted. The theme shown last may differ from edit.theme after stepping.
    editor.exec();
    return editor.shownTheme();
}

} // namespace tovalin
