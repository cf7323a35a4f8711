#pragma once
// The call list's rows: each row owns a copy of one stored call's record and
// shows its caller, date, time, message length in seconds, destination and
// level strip, with the row image of its kind and the caller's number as
// tooltip. The rows follow the call index without changing their order: a
// call that appears is appended, one that goes is removed, one that changes
// is updated in its place.

#include <QAbstractTableModel>
#include <QIcon>
#include <array>
#include <vector>

#include "engine/answer.h"
#include "engine/call_index.h"
#include "ui/calls/stored_calls.h"

namespace parlavo::ui {

// The level strip's points as a QByteArray (the strip column's data).
inline constexpr int kStripRole = Qt::UserRole + 1;

class CallListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit CallListModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // Always ascending, whatever `order` says: a second click sorts the same way.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  // Appends a row for a copy of `record`, shown as it is; returns its index.
  int InsertCall(const engine::CallRecord& record);
  // Replaces all rows by `rows`, in their order.
  void ResetCalls(std::vector<CallRow> rows);
  // Brings the rows in line with `snapshot`, keeping their order.
  void SyncCalls(const engine::CallSnapshot& snapshot, CallRowMaker& make);
  void RemoveCall(int row);
  const engine::CallRecord& Record(int row) const { return rows_[row].record; }
  const CallRow& Row(int row) const { return rows_[row]; }
  // Marks the call as heard and refreshes its image.
  void SetHeard(int row);

  // The text of a column, dates and times in the default locale.
  static QString CellText(const engine::CallRecord& record, int column);

 private:
  std::vector<CallRow> rows_;
  std::array<QIcon, 4> images_;
};

}  // namespace parlavo::ui
