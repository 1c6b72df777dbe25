#pragma once
// The move history, kept for undo. Every player action opens one record; what the game then
// does by itself (a suit carried off, a card turned up) joins that record, so one undo takes
// the whole action back, newest layer first, one layer per delivery of Game_Undo.
#include <memory>
#include <vector>

#include "core/bus/event_manager.h"
#include "engine/core/life_token.h"

namespace core {

class Card;
class Stack;

// The saved form of one record.
struct RecordSaveData {
  std::vector<int> cards;
  std::vector<int> origins;
  std::vector<int> orders;
  std::vector<int> flips;
  bool operator==(const RecordSaveData&) const = default;
};

class RecordList {
 public:
  class Record {
   public:
    Record() = default;
    Record(std::vector<Card*> cards, std::vector<Stack*> origins);

    void AddInFront(const std::vector<Card*>& cards, const std::vector<Stack*>& origins);
    void AddFlip(Card* card) { flips_.push_back(card); }
    bool HasMoreToDo() const { return !cards_.empty(); }
    void Undo();
    void UndoMore();
    RecordSaveData GetSaveData() const;

    const std::vector<Card*>& GetCards() const { return cards_; }
    const std::vector<Stack*>& GetStacks() const { return origins_; }
    const std::vector<int>& GetOrders() const { return orders_; }
    const std::vector<Card*>& GetFlips() const { return flips_; }

   private:
    friend class RecordList;
    std::vector<Card*> cards_;
    std::vector<Stack*> origins_;
    std::vector<int> orders_;
    std::vector<Card*> flips_;
  };

  RecordList();
  ~RecordList();
  // Stops listening on the bus (the board is being torn down).
  void Detach();
  RecordList(const RecordList&) = delete;
  RecordList& operator=(const RecordList&) = delete;

  // recording
  void Add(const std::vector<Card*>& cards);
  void Add(const std::vector<Card*>& cards, Stack* stack);
  void Add(const std::vector<Card*>& cards, const std::vector<Stack*>& origins);
  void AddFlip(Card* card);
  void AddToLastEntry(const std::vector<Card*>& cards, const std::vector<Stack*>& origins);
  void AddToLastEntry(Card* card, Stack* stack);

  // undo
  bool Undo();
  bool HasMoreToUndo();
  void UndoMore();
  void OnGameUndo();

  // the list
  void DeleteLast();
  void Reset() { records_.clear(); }
  size_t Count() const { return records_.size(); }
  const std::vector<Record>& Records() const { return records_; }

  // saving: Load checks what it is given and keeps no history when anything is off
  std::vector<RecordSaveData> GetSaveData() const;
  bool Load(const std::vector<RecordSaveData>& list);

 private:
  std::vector<Record> records_;
  EventManager::ListenerId listener_ = 0;
  engine::LifeToken alive_;
};

}  // namespace core
