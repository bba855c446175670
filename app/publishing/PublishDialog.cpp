/*
 * Builds a modal form for a site's title, page language and target folder, and hands the answers
 * back through getters that read the widgets directly. Each edit of either text field runs
 * updateButtons(), so Publish can be pressed just while both trimmed texts are non-empty. Nothing
 * here looks at the folder on disk; the caller reads the getters after the dialog was accepted.
 */
#include "PublishDialog.h"

#include "Translation.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PublishDialog::PublishDialog(QWidget* parent, const QString& title, const QString& folder) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgPublish"));
    setWindowTitle(tr("Publish as Web Site"));
    m_title = new QLineEdit(title, this);
    m_title->setObjectName(QStringLiteral("edSiteTitle"));
    m_folder = new QLineEdit(folder, this);
    m_folder->setObjectName(QStringLiteral("edSiteFolder"));
    auto* browse = new QPushButton(tr("&Browse..."), this);
    browse->setObjectName(QStringLiteral("btnBrowseSite"));
    // Push buttons in a dialog are auto-default, so without this Enter in a text field could open
    // the folder chooser instead of publishing.
    browse->setAutoDefault(false);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);

    // Each entry shows the language's own name and carries its code as item data, which is what
    // language() returns. A language whose Translation cannot be had is left out.
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("cbSiteLanguage"));
    for (const QString& language : builtInLanguages())
        if (const std::optional<Translation> t = Translation::of(language))
            m_language->addItem(t->nativeName(), language);
    // findData() gives -1 when the installed language is not listed; max() turns that into the
    // first entry.
    m_language->setCurrentIndex(std::max(0, m_language->findData(Translation::installed().language())));

    auto* form = new QFormLayout;
    form->addRow(tr("&Title:"), m_title);
    form->addRow(tr("&Language of the pages:"), m_language);
    // A row of a layout takes no buddy by itself: the label is given the field.
    auto* folderLabel = new QLabel(tr("&Folder:"), this);
    folderLabel->setBuddy(m_folder);
    form->addRow(folderLabel, folderRow);
    auto* about =
        new QLabel(tr("The site works opened from this folder, from a USB stick or from any web host; it "
                      "needs no program on the server. The folder must be new, empty, or hold a site "
                      "published before, which is then replaced."),
                   this);
    about->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_publish = buttons->addButton(tr("&Publish"), QDialogButtonBox::AcceptRole);
    m_publish->setObjectName(QStringLiteral("btnPublish"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, &PublishDialog::browse);
    connect(m_title, &QLineEdit::textChanged, this, &PublishDialog::updateButtons);
    connect(m_folder, &QLineEdit::textChanged, this, &PublishDialog::updateButtons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(about);
    layout->addWidget(buttons);
    setMinimumWidth(fontMetrics().averageCharWidth() * 90);
    // The fields got their texts before the signals were connected, so the button's first state
    // has to be set by hand, once m_publish exists.
    updateButtons();
}

QString PublishDialog::siteTitle() const { return m_title->text().trimmed(); }
QString PublishDialog::folder() const { return m_folder->text().trimmed(); }
QString PublishDialog::language() const { return m_language->currentData().toString(); }

void PublishDialog::updateButtons() { m_publish->setEnabled(!siteTitle().isEmpty() && !folder().isEmpty()); }

void PublishDialog::browse() {
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Folder of the Web Site"), folder());
    // An empty result means the chooser was cancelled, and the typed folder stays. Otherwise
    // setText() fires textChanged, which updates the Publish button as well.
    if (!chosen.isEmpty())
        m_folder->setText(chosen);
}
