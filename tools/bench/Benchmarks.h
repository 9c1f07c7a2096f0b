#pragma once

#include "engine/platform/Application.h"

// Each benchmark runs an engine of its own, in a process of its own, and reports its figures.

namespace DevTool {

/// A frame with 2,000 objects, 500 updating components and 200 tweens; copying 50 objects.
void BenchScene(Engine::ApplicationOptions options);

/// A picture of 540 by 960 filled by 30,000 lit triangles, with five skinned figures and 100
/// interface elements.
void BenchDrawing(Engine::ApplicationOptions options);

/// Frames of the busiest climb of each mode, with and without drawing: the last Speed stage, the
/// last Match among the rivals, Infinity's fevers, an online match and a song with a challenge.
void BenchSpeed(Engine::ApplicationOptions options);
void BenchMatch(Engine::ApplicationOptions options);
void BenchFever(Engine::ApplicationOptions options);
void BenchOnline(Engine::ApplicationOptions options);
void BenchRhythm(Engine::ApplicationOptions options);

/// From starting the program to the first picture.
void BenchLaunch(Engine::ApplicationOptions options);

/// One climb in each mode, then each map and the wardrobe, all drawn: the slowest load, and the
/// memory that the tour needed.
void BenchModes(Engine::ApplicationOptions options);

/// How many frames after the one that reads a tap the climber's step is seen.
void BenchTap(Engine::ApplicationOptions options);

/// Objects, memory and frame time after 10,000 steps of Infinity, against those at step 500.
void BenchHeight(Engine::ApplicationOptions options);

/// Decoding and analysing an mp3, and the longest frame while an analysis is started, abandoned,
/// started again and delivered.
void BenchAnalysis(Engine::ApplicationOptions options);

/// Writing and verifying the record of a player who has played every stage and imported 100 songs,
/// without the wait for the disk.
void BenchSave(Engine::ApplicationOptions options);

/// Live objects and memory in the lobby after 200 climbs across every mode, against those after
/// the tenth and after the thirtieth, when every mode has been played in every place.
void BenchClimbs(Engine::ApplicationOptions options);

/// Opening each climbing mode's map from its card, and the frames on them.
void BenchMaps(Engine::ApplicationOptions options);

/// Searching 2,000 files for folders of music; leaving the search; the longest frame of the lobby
/// while it searches.
void BenchMusicScan(Engine::ApplicationOptions options);

/// The longest frames of opening the wardrobe and turning its pages, the frames on it, and the
/// objects and memory that ten openings leave behind in the lobby.
void BenchWardrobe(Engine::ApplicationOptions options);

} // namespace DevTool
