/*
 * Presents call records as a Qt table model, with one row per call showing caller, date, time,
 * length, port and a message strip column. Each row in rows_ holds the record, strip bytes, search
 * flags and a source pointer. SyncCalls reconciles the rows with an engine snapshot by idxName,
 * while InsertCall, RemoveCall, ResetCalls and SetHeard change them directly. sort reorders rows_
 * in place and remaps persistent indexes so that views keep their selection.
 */
#include "ui/calls/call_list_model.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <unordered_map>

#include "ui/calls/call_rules.h"

namespace parlavo::ui {
namespace {

QDate DateOf(const engine::CallTime& t) { return QDate(t.year, t.month, t.day); }
QTime TimeOf(const engine::CallTime& t) { return QTime(t.hour, t.minute, t.second); }

// The locale's time with seconds and without a time zone.
QString TimeText(const QLocale& locale, const QTime& time) {
  // The long format includes seconds; removing the 't' time-zone field and trimming drops the zone
  // and the blank left behind, so "HH:mm:ss t" becomes "HH:mm:ss".
  QString format = locale.timeFormat(QLocale::LongFormat);
  format.remove(QLatin1Char('t'));
  return locale.toString(time, format.trimmed());
}

}  // namespace

// images_ is indexed by the value RowImageOf returns for a record.
CallListModel::CallListModel(QObject* parent)
    : QAbstractTableModel(parent),
      images_{QIcon(":/res/icons/call_empty.svg"), QIcon(":/res/icons/call_new.svg"),
              QIcon(":/res/icons/call_heard.svg"), QIcon(":/res/icons/call_digital.svg")} {}

int CallListModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: only the invisible root has children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CallListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kShownColumns; }

QString CallListModel::CellText(const engine::CallRecord& record, int column) {
  // The default QLocale is used, so dates and times follow the application's locale at the moment
  // of the call.
  const QLocale locale;
  switch (column) {
    case kColumnCaller:
      return QString::fromStdString(record.caller);
    case kColumnDate:
      return locale.toString(DateOf(record.when), QLocale::ShortFormat);
    case kColumnTime:
      return TimeText(locale, TimeOf(record.when));
    case kColumnLength:
      return QString::number(record.length);
    case kColumnPort:
      return QString::fromStdString(record.port);
    default:
      return {};
  }
}

QVariant CallListModel::data(const QModelIndex& index, int role) const {
  // Rows past the end are rejected; an unknown column gets empty text from CellText.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const engine::CallRecord& record = rows_[index.row()].record;
  switch (role) {
    case Qt::DisplayRole:
      return CellText(record, index.column());
    case Qt::DecorationRole:
      // Only the caller column carries an icon, chosen from images_ by RowImageOf.
      return index.column() == kColumnCaller ? QVariant(images_[RowImageOf(record)]) : QVariant();
    case Qt::ToolTipRole:
      //% "Click to play the message from there"
      if (index.column() == kColumnStrip) return rows_[index.row()].strip.empty() ? QString() : qtTrId("x_strip_tip");
      return QString::fromStdString(record.callerNumber);
    case kStripRole:
      // This custom role returns the raw strip bytes as a QByteArray.
      return QByteArray::fromStdString(rows_[index.row()].strip);
    default:
      return {};
  }
}

QVariant CallListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kColumnCaller:
      return qtTrId("s517");
    case kColumnDate:
      return qtTrId("s518");
    case kColumnTime:
      return qtTrId("s519");
    case kColumnLength:
      return qtTrId("s520");
    case kColumnPort:
      return qtTrId("s521");
    case kColumnStrip:
      //% "Message"
      return qtTrId("x_column_strip");
    default:
      return {};
  }
}

void CallListModel::sort(int column, Qt::SortOrder) {
  // VerticalSortHint tells views that only the order of the rows changes.
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // Persistent indexes are captured before rows_ moves, so each can be sent to its row's new
  // position.
  const QModelIndexList before = persistentIndexList();
  std::vector<int> order(rows_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // stable_sort keeps calls that compare equal in their current order.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return CompareCalls(rows_[a].record, rows_[b].record, column) < 0; });
  std::vector<CallRow> sorted;
  sorted.reserve(rows_.size());
  std::vector<int> newRow(rows_.size());
  for (size_t i = 0; i < order.size(); ++i) {
    // newRow maps each old row to its new row; for example, if old row 5 sorts first, newRow[5] is
    // 0.
    newRow[order[i]] = static_cast<int>(i);
    sorted.push_back(std::move(rows_[order[i]]));
  }
  rows_ = std::move(sorted);
  QModelIndexList after;
  after.reserve(before.size());
  // Each index keeps its column; only its row changes.
  for (const QModelIndex& index : before) after.append(this->index(newRow[index.row()], index.column()));
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int CallListModel::InsertCall(const engine::CallRecord& record) {
  const int row = rowCount();
  beginInsertRows({}, row, row);
  // A new row has no strip and a null source, so when the next SyncCalls finds its idxName it
  // rebuilds the row through make().
  rows_.push_back({record, {}, engine::SearchTextOf(record), nullptr});
  endInsertRows();
  return row;
}

void CallListModel::ResetCalls(std::vector<CallRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

void CallListModel::SyncCalls(const engine::CallSnapshot& snapshot, CallRowMaker& make) {
  std::unordered_map<std::string, int> rowOf;
  // This maps each idxName to its row; when an idxName appears twice, the later row wins.
  for (int row = 0; row < rowCount(); ++row) rowOf[rows_[row].record.idxName] = row;
  std::vector<bool> listed(rows_.size(), false);
  std::vector<CallRow> added;
  for (const auto& call : snapshot.byName) {
    const auto found = rowOf.find(call->record.idxName);
    if (found == rowOf.end()) {
      added.push_back(make(call));
      continue;
    }
    const int row = found->second;
    listed[row] = true;
    // A row built from this same snapshot entry is left alone; any other row is rebuilt and
    // repainted across all shown columns.
    if (rows_[row].source == call) continue;
    rows_[row] = make(call);
    emit dataChanged(index(row, 0), index(row, kShownColumns - 1));
  }
  // Rows are removed from the bottom up, so the row numbers still to be checked, and their listed
  // flags, stay valid.
  for (int row = rowCount() - 1; row >= 0; --row)
    if (!listed[row]) RemoveCall(row);
  if (added.empty()) return;
  // New calls are appended in one insertion after the removals, so they follow the surviving rows.
  beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(added.size()) - 1);
  for (CallRow& row : added) rows_.push_back(std::move(row));
  endInsertRows();
}

void CallListModel::RemoveCall(int row) {
  beginRemoveRows({}, row, row);
  rows_.erase(rows_.begin() + row);
  endRemoveRows();
}

void CallListModel::SetHeard(int row) {
  rows_[row].record.heard = 1;
  // isHeard becomes true if the call was new or already heard, and isNew is cleared.
  rows_[row].search.isHeard = rows_[row].search.isHeard || rows_[row].search.isNew;
  rows_[row].search.isNew = false;
  // Only the caller icon depends on the heard state, so only that cell's decoration is refreshed.
  emit dataChanged(index(row, kColumnCaller), index(row, kColumnCaller), {Qt::DecorationRole});
}

}  // namespace parlavo::ui
