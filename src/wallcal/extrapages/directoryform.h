#pragma once

class QWidget;

namespace tovalin {

class PageTextsDialog;

/// The four tabbed pages of the household directory, with boxes that edit the dialog's texts.
QWidget *directoryForm(PageTextsDialog &dialog);

} // namespace tovalin
