#pragma once
// The mark by which a started copy of the program sees that another one runs.

class InstanceMark {
 public:
  // Sets the mark for as long as this object lives.
  InstanceMark();
  ~InstanceMark();
  InstanceMark(const InstanceMark&) = delete;
  InstanceMark& operator=(const InstanceMark&) = delete;

  // Whether another copy had set the mark already.
  bool AnotherRuns() const { return anotherRuns_; }

 private:
  void* mark_ = nullptr;
  bool anotherRuns_ = false;
};
