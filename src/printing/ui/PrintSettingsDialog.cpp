/*
 * A dialog that edits a copy, edited_, of the caller's table print settings and writes it back
 * only in accept, so a cancel leaves the caller's settings untouched. showSettings copies edited_
 * into the controls while showing_ is set. connectEdits wires each control to settingsChanged,
 * which reads all controls back through readControls and redraws the preview. Font and colour
 * buttons write their PrintFont in edited_ directly, since no control holds those values. The
 * preview draws the whole table with edited_ onto a high-resolution printer set to PDF output, and
 * settings can be saved to or loaded from INI files.
 */
#include "printing/ui/PrintSettingsDialog.h"

#include "core/TextTable.h"
#include "printing/TablePageLayout.h"
#include "printing/TablePrint.h"
#include "widgets/ErrorReport.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// findData gives -1 for a value no item holds, which clears the selection. comboValue then reads
// an invalid QVariant, whose toInt() is 0.
template <typename Enum> void setComboValue(QComboBox* combo, Enum value) {
    combo->setCurrentIndex(combo->findData(int(value)));
}

// Item data is the enum's integer value as comboOf stored it, so the cast gives back the enum.
template <typename Enum> Enum comboValue(const QComboBox* combo) {
    return Enum(combo->currentData().toInt());
}

// Each item keeps its enum value as user data, so setComboValue and comboValue go by value, not by
// position in the list. The object name lets the control be found with findChild.
QComboBox* comboOf(const char* name, std::initializer_list<std::pair<QString, int>> items) {
    auto* combo = new QComboBox;
    combo->setObjectName(QLatin1String(name));
    for (const auto& [text, value] : items)
        combo->addItem(text, value);
    return combo;
}

QCheckBox* checkOf(const char* name, const QString& text) {
    auto* check = new QCheckBox(text);
    check->setObjectName(QLatin1String(name));
    return check;
}

QLineEdit* lineOf(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// The button caption always holds the family and size, then bold and italic when set; underline,
// strike-out and colour are not shown. For example, a 10 pt bold Arial reads "Arial, 10 pt, bold".
QString describe(const PrintFont& font) {
    QStringList parts{font.family, PrintSettingsDialog::tr("%1 pt").arg(font.pointSize)};
    if (font.bold)
        parts << PrintSettingsDialog::tr("bold");
    if (font.italic)
        parts << PrintSettingsDialog::tr("italic");
    return parts.join(QStringLiteral(", "));
}

// The values follow PrintFont's field order: family, pointSize, bold, italic, underline,
// strikeOut, color. A QFont carries no colour, so the caller passes the one to keep.
PrintFont printFontOf(const QFont& font, const QColor& color) {
    return {font.family(),    font.pointSizeF(), font.bold(), font.italic(),
            font.underline(), font.strikeOut(),  color};
}

// A 16 x 16 square of the colour, shown as the icon of the colour buttons.
QIcon swatch(const QColor& color) {
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}
} // namespace

// settings_ refers to the caller's object and is written only by accept; edited_ starts as a copy
// and takes all edits.
PrintSettingsDialog::PrintSettingsDialog(const TextTable& grid, TablePrintSettings& settings,
                                         const QPageLayout& page, QWidget* parent)
    : QDialog(parent), grid_(grid), settings_(settings), edited_(settings),
      previewPrinter_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      saveDialog_(FileCommandDialog::Mode::Save, tr("INI files (*.ini)|*.ini|All files (*.*)|*.*"),
                  QStringLiteral("ini")),
      loadDialog_(FileCommandDialog::Mode::Open,
                  tr("INI files (*.ini)|*.ini|All files (*.*)|*.*")) {
    setWindowTitle(tr("Print Settings"));
    // The preview needs no printer: it records the pages instead of printing them.
    previewPrinter_->setOutputFormat(QPrinter::PdfFormat);
    // Preview pages use the caller's page layout. Afterwards only the orientation changes, through
    // the preview widget.
    previewPrinter_->setPageLayout(page);

    auto* tabs = new QTabWidget;
    tabs->addTab(createLayoutPage(), tr("&General"));
    tabs->addTab(createMarginsPage(), tr("&Margins"));
    tabs->addTab(createFontsPage(), tr("&Fonts"));
    tabs->addTab(createPageTextsPage(), tr("&Title and page"));
    tabs->setMinimumWidth(320);
    tabs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    // Each time the preview is updated, it asks for its pages through paintRequested, which
    // paintPreview answers.
    preview_ = new QPrintPreviewWidget(previewPrinter_.get());
    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setMinimumSize(360, 300);
    connect(preview_, &QPrintPreviewWidget::paintRequested, this,
            &PrintSettingsDialog::paintPreview);

    auto* save = new QPushButton(tr("&Save settings"));
    save->setObjectName(QStringLiteral("saveSettingsButton"));
    auto* load = new QPushButton(tr("&Load settings"));
    load->setObjectName(QStringLiteral("loadSettingsButton"));
    connect(save, &QPushButton::clicked, this, [this] {
        runGuarded([this] {
            // A cancelled file choice gives no path, and nothing is written.
            if (const auto path = saveDialog_.run(this, tr("Save settings")))
                saveSettingsTo(*path);
        });
    });
    connect(load, &QPushButton::clicked, this, [this] {
        runGuarded([this] {
            // edited_ is assigned only after loadTablePrintSettingsFile returns, so a load that
            // throws leaves the settings and controls as they were.
            if (const auto path = loadDialog_.run(this, tr("Load settings")))
                loadSettingsFrom(*path);
        });
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // accepted goes to this class's accept, which copies edited_ back. reject leaves the caller's
    // settings as they were.
    connect(buttons, &QDialogButtonBox::accepted, this, &PrintSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PrintSettingsDialog::reject);

    auto* body = new QHBoxLayout;
    body->addWidget(tabs);
    // Stretch 1 gives the preview all spare width, while the tabs keep their preferred width of at
    // least 320.
    body->addWidget(preview_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    auto* footer = new QHBoxLayout;
    footer->addWidget(save);
    footer->addWidget(load);
    footer->addStretch(1);
    footer->addWidget(buttons);
    layout->addLayout(footer);
    // Fits a 1024 x 768 screen with room for the window frame.
    resize(900, 600);

    // The controls are filled before connectEdits connects their change signals. The preview then
    // gets the edited orientation in place of the one from the page layout.
    showSettings();
    connectEdits();
    preview_->setOrientation(edited_.orientation);
}

PrintSettingsDialog::~PrintSettingsDialog() = default;

// The item order follows the PagePosition enum, but lookups go by the stored value.
QComboBox* PrintSettingsDialog::positionCombo(const char* name) {
    return comboOf(name, {{tr("None"), int(PagePosition::None)},
                          {tr("Top left"), int(PagePosition::TopLeft)},
                          {tr("Top centre"), int(PagePosition::TopCenter)},
                          {tr("Top right"), int(PagePosition::TopRight)},
                          {tr("Bottom left"), int(PagePosition::BottomLeft)},
                          {tr("Bottom centre"), int(PagePosition::BottomCenter)},
                          {tr("Bottom right"), int(PagePosition::BottomRight)}});
}

// Lengths are kept in tenths of a millimetre and shown in millimetres.
QDoubleSpinBox* PrintSettingsDialog::lengthEdit(const char* name, int maxTenths) {
    auto* edit = new QDoubleSpinBox;
    edit->setObjectName(QLatin1String(name));
    // One decimal in millimetres is exactly one tenth, the unit the settings keep.
    edit->setDecimals(1);
    edit->setSingleStep(0.5);
    // The range in millimetres comes from the limit in tenths: kMaxMargin 2000 allows up to 200.0
    // mm, and kMaxSpacing 200 allows up to 20.0 mm.
    edit->setRange(0, maxTenths / 10.0);
    edit->setSuffix(tr(" mm"));
    return edit;
}

// Creates the first tab's controls into the members that showSettings, readControls and
// connectEdits use, so it must run before them.
QWidget* PrintSettingsDialog::createLayoutPage() {
    borders_ = checkOf("bordersCheck", tr("&Borders around the cells"));
    borderStyle_ =
        comboOf("borderStyleCombo", {{tr("Solid"), int(BorderStyle::Solid)},
                                     {tr("Dash"), int(BorderStyle::Dash)},
                                     {tr("Dot"), int(BorderStyle::Dot)},
                                     {tr("Dash dot"), int(BorderStyle::DashDot)},
                                     {tr("Dash dot dot"), int(BorderStyle::DashDotDot)}});
    // Orientation items hold QPageLayout's own values, which are read back through
    // comboValue<QPageLayout::Orientation>.
    orientation_ = comboOf("orientationCombo", {{tr("Portrait"), QPageLayout::Portrait},
                                                {tr("Landscape"), QPageLayout::Landscape}});
    fitToPage_ = comboOf("fitToPageCombo", {{tr("Never"), int(FitToPage::Never)},
                                            {tr("Shrink to page width"), int(FitToPage::Shrink)},
                                            {tr("Grow to page width"), int(FitToPage::Grow)},
                                            {tr("Always page width"), int(FitToPage::Always)}});
    centered_ = checkOf("centeredCheck", tr("&Centre on page"));
    repeatFixedRows_ = checkOf("repeatFixedRowsCheck", tr("Repeat fixed &rows on every page"));
    repeatFixedCols_ = checkOf("repeatFixedColsCheck", tr("Repeat fixed col&umns on every page"));
    autoSize_ = checkOf("autoSizeCheck", tr("&Automatic column and row sizes"));
    printGraphics_ = checkOf("printGraphicsCheck", tr("Print cell bac&kground colours"));
    printBandColors_ = checkOf("printBandColorsCheck", tr("Print ba&nd colours"));

    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->addRow(borders_);
    form->addRow(tr("Border st&yle:"), borderStyle_);
    form->addRow(tr("&Orientation:"), orientation_);
    form->addRow(tr("Fit to &page:"), fitToPage_);
    for (QCheckBox* check : {centered_, repeatFixedRows_, repeatFixedCols_, autoSize_,
                             printGraphics_, printBandColors_})
        form->addRow(check);
    return page;
}

// All seven lengths use lengthEdit. Margins may go up to kMaxMargin, and the three spacings up to
// kMaxSpacing.
QWidget* PrintSettingsDialog::createMarginsPage() {
    topMargin_ = lengthEdit("topMarginEdit", kMaxMargin);
    leftMargin_ = lengthEdit("leftMarginEdit", kMaxMargin);
    bottomMargin_ = lengthEdit("bottomMarginEdit", kMaxMargin);
    rightMargin_ = lengthEdit("rightMarginEdit", kMaxMargin);
    columnSpacing_ = lengthEdit("columnSpacingEdit", kMaxSpacing);
    rowSpacing_ = lengthEdit("rowSpacingEdit", kMaxSpacing);
    titleSpacing_ = lengthEdit("titleSpacingEdit", kMaxSpacing);
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->addRow(tr("To&p margin:"), topMargin_);
    form->addRow(tr("L&eft margin:"), leftMargin_);
    form->addRow(tr("&Bottom margin:"), bottomMargin_);
    form->addRow(tr("&Right margin:"), rightMargin_);
    form->addRow(tr("&Column spacing:"), columnSpacing_);
    form->addRow(tr("Ro&w spacing:"), rowSpacing_);
    form->addRow(tr("T&itle spacing:"), titleSpacing_);
    return page;
}

// A pointer to one PrintFont member lets one handler serve the table, header and footer fonts. The
// chosen font replaces that member but keeps its colour, and a cancelled dialog (ok false) changes
// nothing.
QPushButton* PrintSettingsDialog::fontButton(const char* name, PrintFont TablePrintSettings::*font,
                                             const QString& title) {
    auto* button = new QPushButton;
    button->setObjectName(QLatin1String(name));
    connect(button, &QPushButton::clicked, this, [this, font, title] {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, fontOf(edited_.*font), this, title,
                                                  QFontDialog::DontUseNativeDialog);
        if (!ok)
            return;
        edited_.*font = printFontOf(chosen, (edited_.*font).color);
        // showSettings rewrites the caption. readControls, called by settingsChanged, reads no
        // font, so the new font stays in edited_ while the preview is redrawn.
        showSettings();
        settingsChanged();
    });
    return button;
}

// The colour goes straight into the font member, and the handler updates its own button's swatch.
// An invalid colour means the dialog was cancelled and nothing changes.
QPushButton* PrintSettingsDialog::colorButton(const char* name, PrintFont TablePrintSettings::*font,
                                              const QString& title) {
    auto* button = new QPushButton(tr("Colour..."));
    button->setObjectName(QLatin1String(name));
    connect(button, &QPushButton::clicked, this, [this, font, title, button] {
        const QColor chosen = QColorDialog::getColor((edited_.*font).color, this, title,
                                                     QColorDialog::DontUseNativeDialog);
        if (!chosen.isValid())
            return;
        (edited_.*font).color = chosen;
        button->setIcon(swatch(chosen));
        settingsChanged();
    });
    // The first swatch comes from edited_, which the constructor's initialiser list has already
    // filled.
    button->setIcon(swatch((edited_.*font).color));
    return button;
}

// The colour buttons are kept in no member, and showSettings finds them by object name, so the
// names used here must match the ones used there.
QWidget* PrintSettingsDialog::createFontsPage() {
    tableFont_ = fontButton("tableFontButton", &TablePrintSettings::tableFont, tr("Table font"));
    headerFont_ =
        fontButton("headerFontButton", &TablePrintSettings::headerFont, tr("Header font"));
    footerFont_ =
        fontButton("footerFontButton", &TablePrintSettings::footerFont, tr("Footer font"));
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const std::tuple<QString, QPushButton*, QPushButton*> rows[] = {
        {tr("Table:"), tableFont_,
         colorButton("tableColorButton", &TablePrintSettings::tableFont, tr("Table font colour"))},
        {tr("Header:"), headerFont_,
         colorButton("headerColorButton", &TablePrintSettings::headerFont,
                     tr("Header font colour"))},
        {tr("Footer:"), footerFont_,
         colorButton("footerColorButton", &TablePrintSettings::footerFont,
                     tr("Footer font colour"))}};
    int row = 0;
    for (const auto& [label, font, color] : rows) {
        grid->addWidget(new QLabel(label), row, 0);
        grid->addWidget(font, row, 1);
        grid->addWidget(color, row, 2);
        ++row;
    }
    auto* note = new QLabel(tr("Texts at the top of the page use the header font, "
                               "texts at the bottom the footer font."));
    note->setWordWrap(true);
    grid->addWidget(note, row, 0, 1, 3);
    // The stretch in the row below the note keeps the rows at the top, and column 1, the font
    // captions, takes the spare width.
    grid->setRowStretch(row + 1, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget* PrintSettingsDialog::createPageTextsPage() {
    titlePosition_ = positionCombo("titlePositionCombo");
    titleText_ = lineOf("titleTextEdit");
    datePosition_ = positionCombo("datePositionCombo");
    dateFormat_ = lineOf("dateFormatEdit");
    timePosition_ = positionCombo("timePositionCombo");
    pageNumberPosition_ = positionCombo("pageNumberPositionCombo");
    pageNumberSeparator_ = lineOf("pageNumberSeparatorEdit");
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->addRow(tr("T&itle:"), titleText_);
    form->addRow(tr("Title &position:"), titlePosition_);
    form->addRow(tr("&Date position:"), datePosition_);
    form->addRow(tr("Date form&at:"), dateFormat_);
    form->addRow(tr("Tim&e position:"), timePosition_);
    form->addRow(tr("Page &number position:"), pageNumberPosition_);
    form->addRow(tr("Page number sepa&rator:"), pageNumberSeparator_);
    return page;
}

// Connects every control that readControls reads. A control added to readControls but not here
// reaches edited_ only when some other control changes.
void PrintSettingsDialog::connectEdits() {
    for (QDoubleSpinBox* edit : {topMargin_, leftMargin_, bottomMargin_, rightMargin_,
                                 columnSpacing_, rowSpacing_, titleSpacing_})
        connect(edit, &QDoubleSpinBox::valueChanged, this, &PrintSettingsDialog::settingsChanged);
    for (QCheckBox* check : {borders_, centered_, repeatFixedRows_, repeatFixedCols_, autoSize_,
                             printGraphics_, printBandColors_})
        connect(check, &QCheckBox::toggled, this, &PrintSettingsDialog::settingsChanged);
    for (QComboBox* combo : {borderStyle_, orientation_, fitToPage_, titlePosition_, datePosition_,
                             timePosition_, pageNumberPosition_})
        connect(combo, &QComboBox::currentIndexChanged, this,
                &PrintSettingsDialog::settingsChanged);
    for (QLineEdit* edit : {titleText_, dateFormat_, pageNumberSeparator_})
        connect(edit, &QLineEdit::textChanged, this, &PrintSettingsDialog::settingsChanged);
}

// showing_ makes settingsChanged ignore the signals that each setter fires. Without it, the first
// signal would read the other controls, still holding old values, back into edited_ and overwrite
// it.
void PrintSettingsDialog::showSettings() {
    showing_ = true;
    const TablePrintSettings& s = edited_;
    // Tenths are shown as millimetres: 25 becomes 2.5 mm.
    topMargin_->setValue(s.topMargin / 10.0);
    leftMargin_->setValue(s.leftMargin / 10.0);
    bottomMargin_->setValue(s.bottomMargin / 10.0);
    rightMargin_->setValue(s.rightMargin / 10.0);
    columnSpacing_->setValue(s.columnSpacing / 10.0);
    rowSpacing_->setValue(s.rowSpacing / 10.0);
    titleSpacing_->setValue(s.titleSpacing / 10.0);
    borders_->setChecked(s.borders == PrintBorders::Single);
    setComboValue(borderStyle_, s.borderStyle);
    setComboValue(orientation_, s.orientation);
    centered_->setChecked(s.centered);
    repeatFixedRows_->setChecked(s.repeatFixedRows);
    repeatFixedCols_->setChecked(s.repeatFixedCols);
    setComboValue(fitToPage_, s.fitToPage);
    autoSize_->setChecked(s.autoSize);
    printGraphics_->setChecked(s.printGraphics);
    printBandColors_->setChecked(s.printBandColors);
    setComboValue(titlePosition_, s.titlePosition);
    titleText_->setText(s.titleText);
    setComboValue(datePosition_, s.datePosition);
    dateFormat_->setText(s.dateFormat);
    setComboValue(timePosition_, s.timePosition);
    setComboValue(pageNumberPosition_, s.pageNumberPosition);
    pageNumberSeparator_->setText(s.pageNumberSeparator);
    tableFont_->setText(describe(s.tableFont));
    headerFont_->setText(describe(s.headerFont));
    footerFont_->setText(describe(s.footerFont));
    const std::pair<const char*, QColor> colors[] = {{"tableColorButton", s.tableFont.color},
                                                     {"headerColorButton", s.headerFont.color},
                                                     {"footerColorButton", s.footerFont.color}};
    // Colour buttons are found by object name. A name with no matching child is skipped.
    for (const auto& [name, color] : colors) {
        if (auto* button = findChild<QPushButton*>(QLatin1String(name)))
            button->setIcon(swatch(color));
    }
    // The border style only matters with borders, so it is greyed out without them.
    // settingsChanged keeps it in step after later edits.
    borderStyle_->setEnabled(s.borders != PrintBorders::None);
    showing_ = false;
}

// Reads every setting except fonts and colours, which only their buttons change in edited_.
void PrintSettingsDialog::readControls() {
    TablePrintSettings& s = edited_;
    // qRound turns millimetres back into tenths: 2.5 mm gives 25. Rounding absorbs the binary
    // error in value() * 10.
    s.topMargin = qRound(topMargin_->value() * 10);
    s.leftMargin = qRound(leftMargin_->value() * 10);
    s.bottomMargin = qRound(bottomMargin_->value() * 10);
    s.rightMargin = qRound(rightMargin_->value() * 10);
    s.columnSpacing = qRound(columnSpacing_->value() * 10);
    s.rowSpacing = qRound(rowSpacing_->value() * 10);
    s.titleSpacing = qRound(titleSpacing_->value() * 10);
    s.borders = borders_->isChecked() ? PrintBorders::Single : PrintBorders::None;
    s.borderStyle = comboValue<BorderStyle>(borderStyle_);
    s.orientation = comboValue<QPageLayout::Orientation>(orientation_);
    s.centered = centered_->isChecked();
    s.repeatFixedRows = repeatFixedRows_->isChecked();
    s.repeatFixedCols = repeatFixedCols_->isChecked();
    s.fitToPage = comboValue<FitToPage>(fitToPage_);
    s.autoSize = autoSize_->isChecked();
    s.printGraphics = printGraphics_->isChecked();
    s.printBandColors = printBandColors_->isChecked();
    s.titlePosition = comboValue<PagePosition>(titlePosition_);
    s.titleText = titleText_->text();
    s.datePosition = comboValue<PagePosition>(datePosition_);
    s.dateFormat = dateFormat_->text();
    s.timePosition = comboValue<PagePosition>(timePosition_);
    s.pageNumberPosition = comboValue<PagePosition>(pageNumberPosition_);
    s.pageNumberSeparator = pageNumberSeparator_->text();
}

// Runs on every control change and by hand after a load. Each time it rebuilds edited_ from all
// the controls and redraws the preview once.
void PrintSettingsDialog::settingsChanged() {
    if (showing_)
        return;
    readControls();
    borderStyle_->setEnabled(edited_.borders != PrintBorders::None);
    // A new orientation redraws the preview by itself.
    if (preview_->orientation() != edited_.orientation)
        preview_->setOrientation(edited_.orientation);
    else
        preview_->updatePreview();
}

// Draws with the preview widget's own printer: rows 0 to rowCount() - 1 with the header row, as
// Print Data prints them, but from edited_ so that edits not yet accepted show. Pages are drawn
// only when the painter begins, and the painter ends as it goes out of scope.
void PrintSettingsDialog::paintPreview(QPrinter* printer) {
    runGuarded([&] {
        QPainter painter;
        if (painter.begin(printer))
            printTable(painter, *printer, grid_, 0, grid_.rowCount() - 1, true, edited_);
    });
}

void PrintSettingsDialog::saveSettingsTo(const QString& path) {
    // Saves the edited values, not the accepted ones, so the saved file matches what the preview
    // shows.
    saveTablePrintSettingsFile(edited_, path);
}

void PrintSettingsDialog::loadSettingsFrom(const QString& path) {
    // edited_ is the fallback for any key the file lacks or holds out of range.
    edited_ = loadTablePrintSettingsFile(path, edited_);
    // showSettings fills the controls while change signals are ignored, so settingsChanged is
    // called by hand to read them back and redraw the preview.
    showSettings();
    settingsChanged();
}

void PrintSettingsDialog::accept() {
    // Only here do the edits reach the caller's settings. Cancel and closing the window go through
    // reject and leave them unchanged.
    settings_ = edited_;
    QDialog::accept();
}
