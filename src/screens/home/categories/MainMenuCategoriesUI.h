// The categories page: a rail of tropes or of genres, and the stories of the one that is pressed.
#pragma once

#include "screens/home/categories/TropeNavigationUI.h"

class MainMenuCategoriesUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a presenter.")
    Q_PROPERTY(bool tropesMode MEMBER _tropesMode NOTIFY railChanged)
    // The titles of the rail's buttons.
    Q_PROPERTY(QStringList categories READ Categories NOTIFY railChanged)
    // -1 when the rail has no button for what is shown.
    Q_PROPERTY(int selectedIndex MEMBER _selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(StoryList* stories READ Stories CONSTANT)
    Q_PROPERTY(TropeNavigationUI* tropeNavigation READ TropeNavigation CONSTANT)
    // The Horror genre hides a heart of the hunt.
    Q_PROPERTY(bool showsHeart MEMBER _showsHeart NOTIFY selectionChanged)
public:
    MainMenuCategoriesUI(StoriesStateService& stories, StoryTiles& tiles);

    // Opens in trope mode; during the onboarding only after some seconds.
    Task<> StartAsync();

    // These two are the player's taps, and are reported.
    Q_INVOKABLE void SelectMode(bool tropes);
    Q_INVOKABLE void SelectCategory(int index);

    void ShowSelectedGenre(Genre genre);
    void ShowSelectedTrope(Trope trope, const QString& from) { _tropeNavigation.ShowSelectedTrope(trope, from); }
    Q_INVOKABLE void OpenAllTropes() { _tropeNavigation.ShowAllTropes(); }
    void ResetNavigation() { _tropeNavigation.ResetToDiscovery(); }
    void UpdateCovers() { _grid.Refresh(); }

    QStringList Categories() const;
    StoryList* Stories() { return &_grid; }
    TropeNavigationUI* TropeNavigation() { return &_tropeNavigation; }

signals:
    void railChanged();
    void selectionChanged();

private:
    void SetMode(bool tropes);
    void OnGenrePressed(Genre genre);
    void OnTropePressed(Trope trope);

    StoriesStateService& _stories;
    TropeNavigationUI _tropeNavigation;
    StoryList _grid;
    bool _tropesMode = true;
    int _selectedIndex = -1;
    bool _showsHeart = false;
};
