// The Qt widget of the main application's window: the owner that keeps the
// player window's dialogs and the playlist window in front of the player.
// Null while no kit application runs (tests of the player window).
// UI thread only.
#pragma once

class QWidget;

QWidget* GetMainWidget();
