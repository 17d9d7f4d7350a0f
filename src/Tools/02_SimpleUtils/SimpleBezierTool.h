#pragma once
// Quadratic Bezier curves, sampled at evenly spaced parameters.

#include <glm/vec3.hpp>

#include <vector>

namespace VeskStudio::Tools::_02_SimpleUtils {

class SimpleBezierTool {
  public:
    /// `numberOfPoints` points at t = i / (n - 1): the first is the start, the last the end.
    static std::vector<glm::vec3> GetQuadraticBezierPoints(const glm::vec3& startPoint,
                                                           const glm::vec3& ControlPoint,
                                                           const glm::vec3& EndPoint,
                                                           int numberOfPoints);
    /// (1 - t)^2 start + 2 (1 - t) t control + t^2 end.
    static glm::vec3 CalculateQuadraticBezierPoint(float t, const glm::vec3& startPoint,
                                                   const glm::vec3& controlPoint,
                                                   const glm::vec3& endPoint);
};

}  // namespace VeskStudio::Tools::_02_SimpleUtils
