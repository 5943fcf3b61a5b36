#pragma once

#include <QListWidget>

#include "memory/memory_list.h"

namespace tallyfern {

// The memory list box. Entries keep their full text; the box shows at most
// the first kShownCharacters of each. Batch operations rebuild the box with
// one repaint.
class MemoryListView final : public QListWidget, public MemoryList {
  Q_OBJECT

 public:
  static constexpr int kShownCharacters = 200;

  explicit MemoryListView(QWidget* parent = nullptr);

  int count() const override { return QListWidget::count(); }
  std::string entryText(int index) const override;
  void setEntryText(int index, const std::string& text) override;
  bool append(const std::string& text) override;
  void remove(int index) override;
  int selection() const override;
  void select(int index) override;
  bool appendAll(const std::vector<std::string>& texts) override;
  void replaceAll(const std::vector<std::string>& texts) override;

 signals:
  // A double-click on an entry, after the entry was selected.
  void entryDoubleClicked();

 private:
  void addInOneBatch(const std::vector<std::string>& texts);
  QListWidgetItem* itemAt(int index) const;
};

}  // namespace tallyfern
