// What the game tells the player about the save.
#include "core/text/text_tables.h"

namespace pier {

// Rows are looked up with {0} still in them, since GetText fills nothing in; the caller does that
// afterwards. Every translation must keep {0}, but may move it: it ends the English text and
// starts the second line elsewhere.
std::span<const TextRow> save_texts() {
    static constexpr TextRow kRows[] = {
        {"저장 안 됨: 디스크가 가득 찼습니다", "Not saved: the disk is full", "保存できません：ディスクがいっぱいです"},
        {"저장 안 됨: 저장 폴더에 쓸 수 없습니다", "Not saved: the save folder is read-only",
         "保存できません：保存フォルダに書き込めません"},
        {"저장 안 됨: 디스크 오류", "Not saved: a disk error", "保存できません：ディスクエラー"},
        {"다시 저장됩니다", "Saving again", "保存を再開しました"},
        {"저장 파일이 손상되어\n{0}의 사본으로 이어갑니다", "The save was damaged:\ngoing on from the copy of {0}",
         "セーブが破損したため、\n{0}のコピーから続けます"},
    };
    return kRows;
}

}  // namespace pier
