#pragma once

#include <string>

#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"
#include "persistence/storage_list.h"

namespace fern {

// How often one tutorial has been completed.
class TutorialItemData : public BaseData {
 public:
  std::string Id;
  int completions = 0;

  void ListFields(FieldList& fields) override {
    fields.Add("Id", Id);
    fields.Add("completions", completions);
  }
};

class TutorialData : public BaseData {
 public:
  bool firstEnterGame = true;  // the outpost screen has not been opened since the store was made
  StorageDictionary<std::string, Ptr<TutorialItemData>> tutorialDatas;
  // The talks that finished guides opened and that have not been read to their end yet, by first line, oldest first.
  // They wait in memory behind other popups, so a closed game tells them again on the next start.
  StorageList<std::string> storyLinesOwed;

  void ListFields(FieldList& fields) override {
    fields.Add("firstEnterGame", firstEnterGame);
    fields.Add("tutorialDatas", tutorialDatas);
    fields.Add("storyLinesOwed", storyLinesOwed);
  }
};

// Which tutorials the player has been through, and how often. The engine saves it after each completion.
class TutorialProxy : public StorageOf<TutorialData> {
 public:
  int GetCompletionCount(const std::string& id) const;
  // Adds one completion.
  void SetCompletionCount(const std::string& id);
  bool IsFirstEnterGame() const { return data->firstEnterGame; }
  void SetFirstEnterGame(bool value) { data->firstEnterGame = value; }
  // The talks that finished guides owe the player, until each has been read to its end.
  const StorageList<std::string>& StoryLinesOwed() const { return data->storyLinesOwed; }
  void OweStoryLine(const std::string& firstLine);
  void StoryLineTold(const std::string& firstLine);
  // Marks the early tutorials as done for a player who started three days ago or more.
  void FixbugCode();
  // Writes the record into the archive's tree and asks for its table to be saved.
  void Save();

 private:
  void FirstCreateData() override;
};

}  // namespace fern
