// placeholder until the scene registry lands
