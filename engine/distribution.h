// Even distribution of n controls along one axis, as pure arithmetic.
//
// The change of the axis is shared out as: margin, control 0, step,
// control 1, step, ..., control n - 1, margin. Every control grows by span,
// every margin is gap x step, and the shares add up to 1.
#ifndef TENSILO_ENGINE_DISTRIBUTION_H
#define TENSILO_ENGINE_DISTRIBUTION_H

struct Distribution {
    double step;    // share between neighbouring controls
    double stride;  // from one control's near edge to the next one's
    double margin;  // share before the first control (and after the last)
};

// step = (1 - n x span) / (n + 2 x gap - 1). When that divisor is 0 (one
// control and no gap) there is no step: the controls are packed (step 0)
// and the block is centred, so one control gets near = (1 - span) / 2.
Distribution MakeDistribution(int n, double span, double gap);

// Near and far rates of control i (0-based).
double NearRate(const Distribution& d, int i);
double FarRate(const Distribution& d, int i, double span);

#endif
