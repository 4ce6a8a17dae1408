/*
 * Shows what an import would do before it is done, and lets the user correct how the file is read.
 * The constructor makes the widgets, reads the file through the source callback, fills the table
 * once and then sizes the dialog. After that, a changed role or date order is stored in the
 * choices and the file is read again with them, while the replace box only has the plan made anew.
 * Both paths end in Replan, which refreshes the report and decides whether Import can be pressed.
 */
#include "app/platform/import_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace quintalis {

namespace {

// The drop-down's entries, in the order of the roles.
QString RoleText(ColumnRole role) {
  return QString::fromUtf8(RoleName(role).data(), static_cast<int>(RoleName(role).size()));
}

// The order choice: index 0 is "as the dates say" (nothing chosen yet).
constexpr DateOrder kOrders[] = {DateOrder::Unknown, DateOrder::DayFirst, DateOrder::MonthFirst};

}  // namespace

ImportDialog::ImportDialog(const std::vector<Draw>& held, ImportSource source, QWidget* parent)
    : QDialog(parent), held_(held), source_(std::move(source)) {
  setWindowTitle("Import Draws");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(
      "Nothing changes unless you choose Import. Each column's role can be changed above it.",
      this));
  preview_ = new QTableWidget(this);
  preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  preview_->setSelectionMode(QAbstractItemView::NoSelection);
  preview_->verticalHeader()->setVisible(false);
  layout->addWidget(preview_);
  auto* orderRow = new QHBoxLayout;
  orderLabel_ = new QLabel("Dates such as 3/1/1997 are written:", this);
  order_ = new QComboBox(this);
  order_->addItems({"choose the order", "day first (D/M/YYYY)", "month first (M/D/YYYY)"});
  orderRow->addWidget(orderLabel_);
  orderRow->addWidget(order_);
  orderRow->addStretch();
  layout->addLayout(orderRow);
  report_ = new QPlainTextEdit(this);
  report_->setReadOnly(true);
  // A long line (a path, an error quoting the file) wraps rather than hiding its end or
  // widening the dialog.
  report_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  report_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  report_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  layout->addWidget(report_);
  replace_ = new QCheckBox("Replace the stored draws that differ from those of the file", this);
  layout->addWidget(replace_);
  auto* buttons = new QDialogButtonBox(this);
  import_ = buttons->addButton("Import", QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Cancel);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(replace_, &QCheckBox::toggled, this, [this] { Replan(); });
  // Connected after the entries are added, because filling an empty box already changes its index
  // and would start a reading before the other widgets exist. The clamp keeps an index of -1 (no
  // entry selected) within the table of orders.
  connect(order_, &QComboBox::currentIndexChanged, this, [this](int index) {
    choices_.dateOrder = kOrders[std::clamp(index, 0, 2)];
    Reread();
  });
  // The order matters: the table is built from the file just read, the plan needs that file and
  // the finished widgets, and the fitting measures both the filled table and the report's text.
  file_ = source_(choices_);
  BuildPreview();
  Replan();
  FitToContent();
}

// Disabling the box does not clear its tick, so this can be true even when the plan has no
// differing draws.
bool ImportDialog::ReplaceDiffering() const {
  return replace_->isChecked();
}

// The table: a drop-down of roles above each column, the file's header names (or the
// column's number) as the column headings, then the first rows.
void ImportDialog::BuildPreview() {
  const ImportPreview& preview = file_.preview;
  // The widest of header, roles and rows decides. With 3 header names, 3 roles and a row of 5
  // cells there are 5 columns; the last two are headed "Column 4" and "Column 5" and start as
  // Ignored.
  size_t columns = std::max(preview.header.size(), preview.roles.size());
  for (const auto& row : preview.rows) columns = std::max(columns, row.size());
  preview_->setColumnCount(static_cast<int>(columns));
  // One row more than the preview has: row 0 holds the drop-downs, so preview row r goes to table
  // row r + 1.
  preview_->setRowCount(static_cast<int>(preview.rows.size()) + 1);
  QStringList headings;
  for (size_t c = 0; c < columns; ++c)
    headings << (c < preview.header.size() && !preview.header[c].empty()
                     ? QString::fromStdString(preview.header[c])
                     : QString("Column %1").arg(c + 1));
  preview_->setHorizontalHeaderLabels(headings);
  roles_.clear();
  for (size_t c = 0; c < columns; ++c) {
    auto* role = new QComboBox(preview_);
    for (const ColumnRole r : kAllRoles) role->addItem(RoleText(r));
    const ColumnRole found = c < preview.roles.size() ? preview.roles[c] : ColumnRole::Ignored;
    // The role's enum value serves as the index here, while the handler below turns an index back
    // into a role through kAllRoles. The two orders must therefore agree, or a box would show one
    // role and choose another.
    role->setCurrentIndex(static_cast<int>(found));
    // Connected only once the box shows its first role, so that building the table starts no
    // reading. One change passes on the roles of all the columns, the untouched ones included, in
    // column order.
    connect(role, &QComboBox::currentIndexChanged, this, [this] {
      choices_.roles.clear();
      for (QComboBox* box : roles_) choices_.roles.push_back(kAllRoles[box->currentIndex()]);
      Reread();
    });
    // The table takes ownership of the box; roles_ only keeps pointers to read the choices from.
    preview_->setCellWidget(0, static_cast<int>(c), role);
    roles_.push_back(role);
  }
  for (size_t r = 0; r < preview.rows.size(); ++r)
    for (size_t c = 0; c < preview.rows[r].size(); ++c)
      preview_->setItem(static_cast<int>(r) + 1, static_cast<int>(c),
                        new QTableWidgetItem(QString::fromStdString(preview.rows[r][c])));
  preview_->resizeColumnsToContents();
  preview_->resizeRowsToContents();
}

// Runs inside the signal of a drop-down, and leaves the table as it was built: the box that sent
// the signal stays alive and keeps showing the user's choice.
void ImportDialog::Reread() {
  file_ = source_(choices_);
  Replan();
}

void ImportDialog::Replan() {
  const ImportPlan plan = PlanImport(held_, file_, replace_->isChecked());
  std::string text = ImportReportText(plan);
  if (!plan.errors.empty()) text += "\n" + ImportErrorText(plan);
  report_->setPlainText(QString::fromStdString(text));
  // Import is open only while the plan would change the stored draws, so a file that adds nothing
  // can only be cancelled. This is decided again at each change of role, order or replace box.
  import_->setEnabled(plan.ChangesHistory());
  import_->setDefault(plan.ChangesHistory());
  // Only differing draws make the choice mean anything.
  replace_->setEnabled(!plan.differing.empty());
  // The order is asked for while the file leaves it open, and stays once chosen.
  const bool askOrder = file_.preview.dateOrderOpen || choices_.dateOrder != DateOrder::Unknown;
  orderLabel_->setVisible(askOrder);
  order_->setVisible(askOrder);
}

// As large as the preview and the report need, within the screen.
void ImportDialog::FitToContent() {
  const QHeaderView* header = preview_->horizontalHeader();
  // Room for both scroll bars is counted in from the start, so that one appearing does not cover
  // cells or bring on the other.
  int tableWidth = preview_->frameWidth() * 2 + preview_->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < preview_->columnCount(); ++c) tableWidth += header->sectionSize(c);
  int tableHeight = preview_->frameWidth() * 2 + header->height() +
                    preview_->horizontalScrollBar()->sizeHint().height();
  for (int r = 0; r < preview_->rowCount(); ++r) tableHeight += preview_->rowHeight(r);
  const QFontMetrics metrics(report_->font());
  int reportWidth = 0;
  const QStringList lines = report_->toPlainText().split('\n');
  for (const QString& line : lines)
    reportWidth = std::max(reportWidth, metrics.horizontalAdvance(line));
  // Lines beyond 96 characters of the fixed-width font do not widen the dialog, as the report
  // wraps them.
  reportWidth = std::min(reportWidth, metrics.horizontalAdvance(QString(96, 'x'))) +
                2 * report_->frameWidth() + 24;
  // Room for the report and a few kinds of fault, which may come with a changed role.
  const int reportHeight = metrics.lineSpacing() * (std::clamp<int>(lines.size(), 10, 24) + 1) +
                           2 * report_->frameWidth() + 8;
  const QRect screen =
      (parentWidget() && parentWidget()->screen() ? parentWidget()->screen()
                                                  : QGuiApplication::primaryScreen())
          ->availableGeometry();
  // At least 480 pixels, but the screen's limit comes last and wins: on a screen 500 wide the
  // result is 450.
  const int width = std::min(std::max({tableWidth, reportWidth, 480}), screen.width() * 9 / 10);
  preview_->setMinimumSize(std::min(tableWidth, width), std::min(tableHeight, screen.height() / 2));
  // The table may not grow past its own rows, so extra height goes to the report.
  preview_->setMaximumHeight(std::max(preview_->minimumHeight(), tableHeight));
  report_->setMinimumSize(std::min(reportWidth, width),
                          std::min(reportHeight, screen.height() / 3));
  adjustSize();
  // adjustSize stops at two thirds of the screen; this lets larger contents have up to nine
  // tenths.
  resize(std::min(sizeHint().width(), screen.width() * 9 / 10),
         std::min(sizeHint().height(), screen.height() * 9 / 10));
}

}  // namespace quintalis
