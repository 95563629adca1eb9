// The moves of a resize pass, made in DeferWindowPos batches so that the
// window system can copy what a moved control keeps of its pixels.
#ifndef TENSILO_ENGINE_MOVE_BATCH_H
#define TENSILO_ENGINE_MOVE_BATCH_H

#include "engine/rate_layout.h"

// Wine's DeferWindowPos looks through the whole batch for the window it is
// given, so a batch of n moves costs n * n comparisons there: the moves go
// in chunks of at most this many.
enum { MOVE_BATCH_CHUNK = 128 };

// The batches of a pass: first every move whose pixels are copied, while
// the screen still shows what each control showed, then the others, which
// may paint as they are moved (a combo box that is resized draws its button
// at once) and would otherwise give a later copy what they painted.
enum { MOVE_PHASE_NONE, MOVE_PHASE_COPY, MOVE_PHASE_REPAINT };

// Makes the moves of phase nPhase of the anchors from pFirst on, nMoves of
// them, in one batch. What the batch could not
// take or make is placed with SetWindowPos, so that no move is lost: a
// failed DeferWindowPos drops the whole batch, and under wine a batch stops
// at a control that is gone by its turn. Returns the anchor after the last
// one moved.
ControlAnchor* MoveInOneBatch(ControlAnchor* pFirst, int nMoves, int nPhase);

// One planned move at once, as the batch would have made it.
void MoveAtOnce(const ControlAnchor& anchor);

class ResizePass;

// A planned copy cannot stand where an earlier copy goes over its old place
// (under wine a batch moves its windows one after the other, and a copy
// takes what the screen shows at that moment, so it would take the other
// control's pixels), nor where the repaint of a control moved without
// drawing (the grip, a resized group box) may paint over its new place
// (which of the two shows there depends on the order they paint in, which a
// full repaint must find too). Such a control is repainted whole: before the
// moves, one that can be is planned to move without drawing with the others
// instead (returns how many were), and the others are repainted after the
// copies (RepaintOverwrittenCopies).
int DropOverwrittenCopies(ControlAnchor* pFirst, ResizePass& pass);
void RepaintOverwrittenCopies(ControlAnchor* pFirst);

#endif
