// The two pages that slide over the categories: all tropes by group, and the stories of one trope.
#pragma once

#include <QVariantList>

#include "core/Task.h"
#include "screens/home/StoryList.h"
#include "ui/paging/HorizontalSwipeContainer.h"

class StoriesStateService;

class TropeNavigationUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a presenter.")
    // Left shows a page, Right pushes it off to the right.
    Q_PROPERTY(ui::HorizontalSwipeContainer* allTropesSwipe READ AllTropesSwipe CONSTANT)
    Q_PROPERTY(ui::HorizontalSwipeContainer* selectedTropeSwipe READ SelectedTropeSwipe CONSTANT)
    // For each group {title, tropes}, and for each of its tropes that has stories {trope, name, markup}.
    Q_PROPERTY(QVariantList groups MEMBER _groups NOTIFY groupsChanged)
    Q_PROPERTY(QString selectedTropeTitle READ SelectedTropeTitle NOTIFY titleChanged)
    Q_PROPERTY(StoryList* selectedStories READ SelectedStories CONSTANT)
public:
    static constexpr auto kFromEpisodeScreen = "episode_screen";

    TropeNavigationUI(StoriesStateService& stories, StoryTiles& tiles);

    void ShowAllTropes();
    Q_INVOKABLE void HideAllTropes();
    Q_INVOKABLE void SelectTrope(int trope) { ShowSelectedTrope(Trope(trope), "all_tropes"); }
    void ShowSelectedTrope(Trope trope, const QString& from);
    // Leaves the page of one trope for where it was opened from.
    Q_INVOKABLE void BackToAllTropes();
    // Closes both pages.
    void ResetToDiscovery();

    QString SelectedTropeTitle() const;
    StoryList* SelectedStories() { return &_selectedStories; }
    ui::HorizontalSwipeContainer* AllTropesSwipe() { return &_allTropesSwipe; }
    ui::HorizontalSwipeContainer* SelectedTropeSwipe() { return &_selectedTropeSwipe; }

signals:
    void groupsChanged();
    void titleChanged();
    void OnBackToEpisodeScreen();

private:
    void BuildAllTropes();
    void RefreshLocalization();

    StoriesStateService& _stories;
    QVariantList _groups;
    StoryList _selectedStories;
    std::optional<Trope> _selectedTrope;
    QString _selectedTropeSource;
    ui::HorizontalSwipeContainer _allTropesSwipe{ui::HorizontalSwipeContainer::Right};
    ui::HorizontalSwipeContainer _selectedTropeSwipe{ui::HorizontalSwipeContainer::Right};
};
