/*
 * Builds the names of save slots and global variables by putting ids into fixed patterns. The
 * functions store and look up nothing; a writer and a reader meet only because both get the same
 * text for the same ids.
 */
#include "services/foundation/Constants.h"

#include "core/Text.h"

namespace Constants {

// The one pattern here without the "G_" in front: book 3, part 2 gives "Book_3_Part_2".
QString GetSaveSlotKey(int bookId, int partId) {
    return Format("Book_{0}_Part_{1}", bookId, partId);
}

QString GetUnlockChapterKey(int bookId, int partId) {
    return Format("G_Book_{0}_Chapter_{1}_Unlocked", bookId, partId);
}

QString GetLastOpenedPartInBookKey(int bookId) {
    return Format("G_LastOpenedPartInBook_{0}", bookId);
}

QString GetBookPartFinishedFlagKey(int bookId, int partId) {
    return Format("G_Book_{0}_Chapter_{1}_Finished", bookId, partId);
}

QString GetInsightOpenedFlagKey(int bookId, int partId) {
    return Format("G_Book_{0}_Chapter_{1}_Insight_Opened", bookId, partId);
}

QString GetInsightViewedFlagKey(int bookId, int partId) {
    return Format("G_Book_{0}_Chapter_{1}_Insight_Viewed", bookId, partId);
}

QString GetInsightPredictionKey(int bookId, int partId) {
    return Format("G_Book_{0}_Chapter_{1}_Insight_Prediction", bookId, partId);
}

// The choice's id is the only thing that tells these keys apart, so two choices with the same id
// share one flag, whatever their books.
QString GetChoiceBoughtFlagKey(const QString& choiceId) {
    return Format("G_{0}_IsBought", choiceId);
}

// Book 3, part 2, art 5 gives "G_Book_3_Chapter_2_Art_5_Unlocked".
QString GetUnlockArtKey(int bookId, int partId, int artId) {
    return Format("G_Book_{0}_Chapter_{1}_Art_{2}_Unlocked", bookId, partId, artId);
}

QString GetUnlockedArtsCountKey(int bookId) {
    return Format("G_Book_{0}_Unlocked_Arts_Count", bookId);
}

QString GetArtAwardIssuedKey(int bookId, int partId) {
    return Format("G_Book_{0}_Chapter_{1}_ArtAwardIssued", bookId, partId);
}

QString GetLikeKey(int bookId) {
    return Format("G_Book_{0}_LikeExisted", bookId);
}

QString GetDislikeKey(int bookId) {
    return Format("G_Book_{0}_DislikeExisted", bookId);
}

// This name is also how the three below begin, and "G_Achieve_7" begins "G_Achieve_70" too, so
// keys must be compared whole, not by their beginning.
QString GetAchievementKey(int achieveId) {
    return Format("G_Achieve_{0}", achieveId);
}

QString GetUnlockAchievementKey(int achieveId) {
    return Format("G_Achieve_{0}_Unlocked", achieveId);
}

QString GetUnlockAchievementDateKey(int achieveId) {
    return Format("G_Achieve_{0}_Unlocked_Date", achieveId);
}

QString GetAchievementProgressKey(int achieveId) {
    return Format("G_Achieve_{0}_Progress", achieveId);
}

QString GetNovelStartDateKey(int bookId) {
    return Format("G_Book_{0}_Started_Date", bookId);
}

QString GetNovelFinishedOnceKey(int bookId) {
    return Format("G_Book_{0}_FinishedOnce", bookId);
}

// The underscore between the ids keeps pairs apart: 1 and 12 give "G_Episode_1_12_FinishedOnce",
// 11 and 2 give "G_Episode_11_2_FinishedOnce".
QString GetEpisodeFinishedOnceKey(int bookId, int episodeId) {
    return Format("G_Episode_{0}_{1}_FinishedOnce", bookId, episodeId);
}

}  // namespace Constants
