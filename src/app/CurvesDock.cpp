/*
 * Builds the Curves panel as a two-column tree with four buttons under it, and keeps the tree a
 * copy of the session's curves. Each button and a double-click call a session method. The
 * session's curvesChanged and pointsChanged signals both call refill, which rewrites the rows.
 * Choosing a row makes that curve the session's current one, and rename, recolour and delete all
 * act on the session's current curve. Add and rename, including rename by double-click, go through
 * runGuarded; recolour and delete are connected directly.
 */
#include "app/CurvesDock.h"

#include "core/Session.h"
#include "widgets/ErrorReport.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Fills a 14 by 14 pixmap with the colour and outlines it in grey. The rect is shrunk by one pixel
// on the right and bottom because a stroked rect covers its size plus the pen width, and without
// the shrink the outline's right and bottom edges would fall outside the pixmap.
QIcon swatch(const QColor& colour) {
    QPixmap pixmap(14, 14);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

QPushButton* newButton(const char* name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}
} // namespace

CurvesDock::CurvesDock(Session& session, QWidget* parent)
    : QDockWidget(tr("Curves"), parent), m_session(session) {
    setObjectName(QStringLiteral("curvesDock"));
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    m_list = new QTreeWidget(content);
    m_list->setObjectName(QStringLiteral("curveList"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({tr("Curve"), tr("Points")});
    m_list->setColumnWidth(0, 120);
    layout->addWidget(m_list);
    auto* buttons = new QGridLayout;
    QPushButton* add = newButton("curves_add", tr("&Add"), content);
    QPushButton* rename = newButton("curves_rename", tr("Re&name..."), content);
    QPushButton* recolour = newButton("curves_recolour", tr("C&olour..."), content);
    m_deleteButton = newButton("curves_delete", tr("De&lete"), content);
    buttons->addWidget(add, 0, 0);
    buttons->addWidget(rename, 0, 1);
    buttons->addWidget(recolour, 1, 0);
    buttons->addWidget(m_deleteButton, 1, 1);
    layout->addLayout(buttons);
    setWidget(content);

    connect(add, &QPushButton::clicked, this, [this] { runGuarded([this] { addCurve(); }); });
    connect(rename, &QPushButton::clicked, this, [this] { runGuarded([this] { renameCurve(); }); });
    connect(recolour, &QPushButton::clicked, this, &CurvesDock::recolourCurve);
    connect(m_deleteButton, &QPushButton::clicked, this, &CurvesDock::deleteCurve);
    // currentItemChanged can pass a null item, for example when the list empties, so only a real
    // row changes the session's current curve.
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            m_session.setCurrentCurve(m_list->indexOfTopLevelItem(item));
    });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this,
            [this] { runGuarded([this] { renameCurve(); }); });
    connect(&m_session, &Session::curvesChanged, this, &CurvesDock::refill);
    // The Points column shows each curve's point count, so a change of points also needs a refill,
    // not only a change of curves.
    connect(&m_session, &Session::pointsChanged, this, &CurvesDock::refill);
    refill();
}

void CurvesDock::refill() {
    const QVector<Curve>& curves = m_session.curves();
    // Blocking the tree's signals stops the setCurrentItem call below from firing
    // currentItemChanged, which would call setCurrentCurve back into the session while the session
    // is still sending its own signal.
    const QSignalBlocker blocker(m_list);
    // Rows are reused, not rebuilt: rows past the curve count are deleted from the end, missing
    // rows are appended, and every row is then rewritten. For example, going from 4 curves to 3
    // deletes only row 3 and rewrites rows 0 to 2.
    while (m_list->topLevelItemCount() > curves.size())
        delete m_list->takeTopLevelItem(m_list->topLevelItemCount() - 1);
    for (int i = 0; i < curves.size(); ++i) {
        if (i >= m_list->topLevelItemCount())
            m_list->addTopLevelItem(new QTreeWidgetItem);
        QTreeWidgetItem* item = m_list->topLevelItem(i);
        const Curve& curve = curves[i];
        item->setText(0, curve.name);
        item->setIcon(0, swatch(curve.colour));
        item->setText(1, QString::number(curve.points.size()));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_list->setCurrentItem(m_list->topLevelItem(m_session.currentCurve()));
    // With one curve left the Delete button is disabled, so this panel never deletes the last
    // curve.
    m_deleteButton->setEnabled(curves.size() > 1);
}

void CurvesDock::addCurve() {
    m_session.addCurve();
}

void CurvesDock::renameCurve() {
    const int curve = m_session.currentCurve();
    bool accepted = false;
    // The dialog starts with the current name. When it is cancelled nothing changes; when it is
    // accepted, the text is handed to the session as typed.
    const QString name =
        QInputDialog::getText(this, tr("Rename Curve"), tr("Name of the curve:"), QLineEdit::Normal,
                              m_session.curves()[curve].name, &accepted);
    if (accepted)
        m_session.renameCurve(curve, name);
}

void CurvesDock::recolourCurve() {
    const int curve = m_session.currentCurve();
    // getColor returns an invalid colour when the dialog is cancelled, so only a chosen colour
    // reaches the session.
    const QColor colour =
        QColorDialog::getColor(m_session.curves()[curve].colour, this, tr("Curve Colour"),
                               QColorDialog::DontUseNativeDialog);
    if (colour.isValid())
        m_session.recolourCurve(curve, colour);
}

void CurvesDock::deleteCurve() {
    m_session.deleteCurve(m_session.currentCurve());
}
