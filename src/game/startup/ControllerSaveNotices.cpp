/*
 * Deals with what the last run left over and tells the player what happened to the save.
 * FinishUnrevealedBox grants items of a box that was never fully revealed and queues a notice;
 * TellAboutSaves joins the queued notices into one message. Both work on lists in playerDataList,
 * so a box must be finished first for its notice to be in that message.
 */
#include "engine/Engine.h"
#include "game/localisation/TextKeys.h"
#include "game/startup/Controller.h"
#include "game/state/ItemGrant.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {

// The language key of each notice; the notification table has no text for them.
const char* NoticeKey(SaveNotice notice) {
  switch (notice) {
    case SaveNotice::SetAside:
      return KeyOf(ScreenText::SaveSetAside);
    case SaveNotice::RestoredFromBackup:
      return KeyOf(ScreenText::SaveRestored);
    case SaveNotice::SaveFailed:
      return KeyOf(ScreenText::SaveFailed);
    case SaveNotice::BoxFinished:
      return KeyOf(ScreenText::SaveBoxFinished);
    case SaveNotice::FolderRecreated:
      return KeyOf(ScreenText::SaveFolderRecreated);
  }
  return "";
}

}  // namespace

void Controller::FinishUnrevealedBox() {
  auto& items = playerDataList->unrevealed;
  if (items.empty()) return;
  size_t granted = 0;
  // The list is emptied whatever GrantItem answers; its result only feeds the count in the log.
  for (const auto& item : items) granted += GrantItem(record(), item) ? 1 : 0;
  engine().log.Write("A box opened before the last stop still held " + std::to_string(items.size()) + " items; " +
                     std::to_string(granted) + " were added to the record");
  items.clear();
  playerDataList->notices.push_back(SaveNotice::BoxFinished);
  // Saved at once, so the items are granted exactly once.
  playerDataList->SaveData();
}

void Controller::TellAboutSaves() {
  auto& notices = playerDataList->notices;
  if (notices.empty()) return;
  std::string message;
  std::vector<SaveNotice> told;
  for (SaveNotice notice : notices) {
    // A notice queued several times is told once, at its first place in the queue.
    if (std::find(told.begin(), told.end(), notice) != told.end()) continue;
    told.push_back(notice);
    const std::string text = Text(NoticeKey(notice));
    if (text.empty()) continue;
    message += (message.empty() ? "" : " ") + text;
  }
  // Emptied even when no notice had a text, so none is told again.
  notices.clear();
  if (!message.empty()) showMessage(message);
}

}  // namespace zark
