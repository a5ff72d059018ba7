#pragma once
// The tuning record: ad pacing, feature switches, booster prices and timings, the world
// cost multiplier. The field names are those of the tuning document (tuning.json), the
// defaults are the game's configuration when no document is given. Readers look fields up
// on every use, so a record delivered later takes effect at once.

namespace lapyard {

struct JsonInfo {
  bool interstitials_levelup = true;
  bool interstitials_fly = true;
  bool interstitials_achieve = true;
  float interstitials_time = 120.f;
  float more_game_frequency = 9999.f;
  bool station_money_enabled = false;
  float station_money_frequency = 60.f;
  float station_money_multiplier = 0.2f;
  float world_cost_multiplier = 0.1f;
  bool spin_enabled = true;
  bool new_refit_enable = true;
  bool super_manager_enable = true;
  float super_manager_free_time = 60.f;
  float super_manager_time = 120.f;
  float super_manager_cost = 100.f;
  bool ultra_enable = true;
  float ultra_free_time = 60.f;
  float ultra_time = 120.f;
  float ultra_cost = 200.f;
  bool order_enable = true;
  float order_cost_multiplier = 0.25f;
  float order_reward_multiplier = 1.f;
  bool free_fly_enbale = true;  // the document's spelling
  float free_fly_probability = 0.5f;
  float free_fly_min_frequency = 35.f;
  float free_fly_max_frequency = 45.f;
  float free_fly_multiplier = 0.2f;
  bool saboteur_enable = false;
  float saboteur_frequency = 75.f;
  float saboteur_level = 5.f;
  float saboteur_movetime = 5.f;
  float saboteur_countdown = 15.f;
  float saboteur_slowspeed = 0.25f;
  float saboteur_slowtime = 90.f;
  bool sign_enable = true;
  float AB_test_users = 0.f;
  // The advertisement network: the seconds an advert takes to load, the share of loads that
  // bring one, the share of shows that fail.
  float ad_load_time = 2.f;
  float ad_fill_rate = 1.f;
  float ad_show_fail_rate = 0.f;
};

}  // namespace lapyard
