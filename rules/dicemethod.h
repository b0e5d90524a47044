#pragma once

// How a person's dice are thrown: by the program with an animation that stops by itself, by
// the program until the person presses "Stopp", or with real dice typed in.
enum class DiceMethod { Application, Interactive, User };
